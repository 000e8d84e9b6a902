#!/usr/bin/env python3
"""Writes the small seed corpus of each fuzz target into corpus/<target>/.

The targets read their input with FuzzedDataProvider: strings from the
front (a backslash followed by another byte ends a string), integers from
the back. Each seed is a plausible call; the fuzzer mutates from there.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    d = os.path.join(HERE, "corpus", target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def s(text):
    """A string as ConsumeRandomLengthString reads it, ended by a backslash."""
    return text.replace(b"\\", b"\\\\") + b"\\x"


# Error records: numbers, texts, NUL endings, odd headers.
records = [
    b"     1 99999     1 X",
    b"     3 99998     2 0 -1",
    b"     5 99994     1 F8.4_..._",
    b"  -999     0     0",
    b"     2 99997     2 1.5e+300 -4.9D-324 nan",
    b" 7 99993 2 80 0" + b"\0" * 4,
    b"1e2 2.5d1 +3 , : = \t token",
]
for k, r in enumerate(records):
    write("error_record", f"seed{k}", s(r) + b"tail token 12.5e3" + bytes([k, 7, 3]))

# String tools: options-like lines.
lines = [b"  Print Level = 5  ", b"Major Iterations Limit 100", b"1.5e-3", b"-.5d+2x",
         b"a,b:c=d\te", b"\0\0 nul padded", b"   " * 70]
for k, ln in enumerate(lines):
    write("strings", f"seed{k}", ln + bytes([k % 3, 0, 0, 0, 5, 0, 0, 0, 10, 1, 1, ord(','), ord('_')]))

# Printers: selectors, title and form from the front, numbers from the back.
forms = [b"F8.4", b"1PE13.4", b"MATLABF10.3", b"'[',F5.1,']'", b"F8.4" + b"\0" * 12,
         b"EEEEEE/EEEEddEE//EEEEEE/EE/EEEEEE/EEEEEEEddddtddddEE/EEEEEEE", b"*", b" ", b"I5", b"3(1X,F6.2):"]
for k, f in enumerate(forms):
    head = b"GNBII" + s(b"Title " + bytes([48 + k])) + s(f)
    values = b"".join(struct.pack("<d", v) for v in (1.0, -2.5, 1e300, float("nan"), 0.0, 3.25))
    labels = b"row1row2col1col2"
    ints = bytes([k % 10, 3, 3, 1, 1, 3, 80, 0, 4, 4])
    write("printers", f"seed{k}", head + labels + values + ints)

# Record reader: records of every kind of line ending and length.
files = [b"abc\nde\n\nlast", b"x" * 300 + b"\n", b"\r\n\r\n", b"no newline", b"\0\0\n\xff\xfe\n",
         b"\n" * 20]
for k, body in enumerate(files):
    write("record_reader", f"seed{k}", body + bytes([80]))

# Caller formats straight to the guard: the format from the front, then a
# double and the kind, count, length and wrapping from the back.
formats = [b"(F8.4)", b"(1PE13.4)", b"'[',F5.1,']'", b"(3(1X,ES12.3E3):)", b"(I5)", b"(F8.4)\0\0\0\0",
           b"(EEEEEE/EEEEddEE//EEEEEE/EE/EEEEEE/EEEEEEEddddtddddEE/EEEEEEE)", b"(2HAB,SP,G12.4,TL3,Z17)"]
for k, f in enumerate(formats):
    write("caller_format", f"seed{k}", f + b"\x00\x00\x00\x00\x00\x00\xf0\x3f" + bytes([1, 80, 1, k % 3]))

# Option lines: phrases of every kind, a lookup key and a small table, then
# mode, listing switches, entry length, sorted and units from the back.
option_lines = [b"Major Iterations Limit = 250", b"LU rook pivoting", b"IW 500 7", b"RW 400 1.5D-3",
                b"Objective = OBJ", b"Verify level 1", b"System information yes", b"* comment",
                b"Defaults", b"Major XYZ 3", b"Feasible exit", b"MIN 1-2 --1 E1 1E999"]
table = b"ITERATIONS      ITNS :ITERATIONSLIST            LISTING         "
for k, ln in enumerate(option_lines):
    write("option_line", f"seed{k}", s(ln) + s(b"IT") + s(table) + bytes([k % 2, 1, 1, 16, 1, 3]))
