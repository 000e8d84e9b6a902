#!/bin/sh
# The library's results are defined with every multiply and add rounded on
# its own: no fused multiply-add instruction may appear in it, whatever the
# compiler decided for a target-specific file.
lib="$1"
found=$(objdump -d --no-show-raw-insn "$lib" | grep -E '\s(vfn?madd|vfn?msub|vfmaddsub|vfmsubadd)[0-9a-z]*\s' | head -5)
if [ -n "$found" ]; then
  echo "FAILED: fused multiply-add in $lib:"
  echo "$found"
  exit 1
fi
echo "no fused multiply-add in $lib"
