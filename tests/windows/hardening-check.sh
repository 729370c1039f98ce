#!/usr/bin/env bash
# Checks from a Windows program file's headers, as objdump prints them, that Windows loads it
# hardened: at a random address (dynamic base, with the base relocations that moving it needs, and
# on 64-bit Windows anywhere in the address space: high-entropy VA) and with data never executed
# (NX compatible, and no section both writable and executable). binutils sets these by default;
# this says so for the files we ship. CTest runs it once for each program
# (tests/windows/CMakeLists.txt).
#
#   tests/windows/hardening-check.sh PROGRAM.exe
#
# OBJDUMP names MinGW's objdump, when not x86_64-w64-mingw32-objdump.
set -euo pipefail
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
program=$1
status=0
fail() {
  echo "$program: $1" >&2
  status=1
}
headers=$("$objdump" -p "$program") || exit 1
format=$(sed -n 's/.*file format //p' <<<"$headers")
[[ $format == pei-* ]] || {
  fail "not a PE file ($format)"
  exit 1
}
flags=$(sed -n '/^DllCharacteristics/,/^[^\t]/p' <<<"$headers")
has() { grep -qw "$1" <<<"$flags"; }
has DYNAMIC_BASE || fail "no dynamic base (ASLR)"
# The sixth data directory is the base relocation table; its size is the fourth field.
relocations=$(awk '$1 == "Entry" && $2 == "5" { print $4 }' <<<"$headers")
if grep -q '^\trelocations stripped' <<<"$headers" || ((0x${relocations:-0} == 0)); then
  fail "no base relocations: Windows cannot move it"
fi
wide=0
grep -q '^Magic.*(PE32+)' <<<"$headers" && wide=1
if ((wide)) && ! has HIGH_ENTROPY_VA; then
  fail "no high-entropy VA (64-bit ASLR)"
fi
has NX_COMPAT || fail "not NX compatible (DEP)"
# objdump -h gives a section the flag CODE when it is executable (or holds code) and READONLY when
# it is not writable; the flags are on the line after the section's name.
while read -r name; do
  fail "section $name is both writable and executable"
done < <("$objdump" -h "$program" | awk '
  $1 ~ /^[0-9]+$/ { name = $2; next }
  name != "" && /CODE/ && !/READONLY/ { print name }
  { name = "" }')
high_entropy=
((wide)) && high_entropy=", high-entropy VA"
[ "$status" -eq 0 ] &&
  echo "$program: dynamic base with relocations$high_entropy, NX compatible, no writable code"
exit "$status"
