#!/bin/sh
# The library's folders are layers; C++ internals are used only downwards:
#   0 base/source/core   formatting, the Fortran unit bridge, the record
#                        writer of the message units, the vendor door
#   1 base/source/y      trace writers
#   2 base/source/p      error records, the call protocol, the error exit
#   3 chapters           base/source/<letter> (others), source/, smp/
#   4 wrappers           entries and trace layers
# A routine may call any exported routine (an unmangled name) of any layer;
# a qv:: function defined in a higher layer than its user is a fault.
# Arguments: the library's object files.
[ $# -gt 0 ] || { echo "FAILED: no object files"; exit 1; }
# One nm over all objects; each line is "object:value type symbol".
bad=$(nm -A "$@" | awk '
  function rank(o) {
    if (o ~ /\/base\/source\/core\//) return 0
    if (o ~ /\/base\/source\/y\//) return 1
    if (o ~ /\/base\/source\/p\//) return 2
    if (o ~ /\/wrappers\//) return 4
    return 3
  }
  {
    o = $1; sub(/:.*/, "", o)
    type = $(NF - 1); sym = $NF
    if (sym !~ /^_ZN?K?2qv/) next
    if (type ~ /^[TDBR]$/) { def[sym] = rank(o); where[sym] = o }
    else if (type == "U") { n++; user[n] = o; used[n] = sym }
  }
  END {
    for (k = 1; k <= n; k++)
      if ((used[k] in def) && def[used[k]] > rank(user[k])) print user[k] " uses " used[k] " of " where[used[k]]
    print n > "/dev/stderr"
  }' 2> "${TMPDIR:-/tmp}/qv_layers.$$")
uses=$(cat "${TMPDIR:-/tmp}/qv_layers.$$"); rm -f "${TMPDIR:-/tmp}/qv_layers.$$"
if [ -n "$bad" ]; then
  echo "FAILED: an internal used above its layer:"
  echo "$bad" | c++filt | head -20
  exit 1
fi
echo "layers hold: $uses internal uses checked"
