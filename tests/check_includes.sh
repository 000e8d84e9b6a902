#!/bin/sh
# Library code names its prototypes by chapter header (qorvex/<chapter>.h),
# never by the umbrella qorvex.h, which is for users: touching one chapter's
# header then rebuilds only the code of that chapter. Shared templates are
# named from an include directory, never by a relative "../" path. Every
# public header compiles alone, in C and in C++.
root="$1"
cd "$root" || exit 1
umbrella=$(grep -rln --include='*.cpp' --include='*.hpp' --include='*.h' '#include "qorvex.h"' base smp wrappers source tests bench include/qorvex 2>/dev/null | head -5)
relative=$(grep -rn --include='*.cpp' --include='*.hpp' --include='*.h' '#include "\.\./' base smp wrappers source tests bench include 2>/dev/null | head -5)
if [ -n "$umbrella$relative" ]; then
  echo "FAILED:"
  [ -n "$umbrella" ] && echo "umbrella header included by:" && echo "$umbrella"
  [ -n "$relative" ] && echo "relative include paths:" && echo "$relative"
  exit 1
fi
# Users include the umbrella or any chapter header alone, from C or C++.
for h in include/qorvex.h include/qorvex/*.h; do
  name=${h#include/}
  for lang in c c++; do
    if ! printf '#include "%s"\n' "$name" | c++ -x "$lang" -fsyntax-only -Wall -Werror -Iinclude - 2>/tmp/qv_hdr.$$; then
      echo "FAILED: $name does not compile alone as $lang:"; head -5 /tmp/qv_hdr.$$; rm -f /tmp/qv_hdr.$$; exit 1
    fi
  done
done
rm -f /tmp/qv_hdr.$$
echo "chapter headers and include directories only; every header compiles alone in C and C++"
