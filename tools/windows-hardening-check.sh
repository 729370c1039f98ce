#!/usr/bin/env bash
# Checks from each Windows program file's headers that Windows loads it hardened: at a random
# address (dynamic base, with the base relocations that moving it needs, and on 64-bit Windows
# anywhere in the address space: high-entropy VA) and with data never executed (NX compatible, and
# no section both writable and executable). binutils sets these by default; this says so for the
# files we ship.
#
#   tools/windows-hardening-check.sh PROGRAM.exe...
set -euo pipefail

# Little-endian numbers of the file $1 at the byte offset $2.
u16() { od -An -tu2 -j "$2" -N2 --endian=little "$1" | tr -d ' '; }
u32() { od -An -tu4 -j "$2" -N4 --endian=little "$1" | tr -d ' '; }

status=0
for program in "$@"; do
  failed=0
  fail() {
    echo "$program: $1" >&2
    failed=1
    status=1
  }
  pe=$(u32 "$program" 60) # e_lfanew: where the PE header starts
  if [ "$(head -c $((pe + 4)) "$program" | tail -c 4 | od -An -c | tr -d ' ')" != 'PE\0\0' ]; then
    fail "not a PE file"
    continue
  fi
  sections=$(u16 "$program" $((pe + 6)))
  optional_size=$(u16 "$program" $((pe + 20)))
  characteristics=$(u16 "$program" $((pe + 22)))
  optional=$((pe + 24))
  magic=$(u16 "$program" "$optional")
  dll_characteristics=$(u16 "$program" $((optional + 70)))
  # The data directories follow the fields that PE32+ (0x20b) makes wider; the sixth is the base
  # relocation table.
  wide=0
  [ "$magic" -eq $((0x20b)) ] && wide=1
  directories=$((optional + (wide ? 112 : 96)))
  relocations=$(u32 "$program" $((directories + 5 * 8 + 4)))

  ((dll_characteristics & 0x40)) || fail "no dynamic base (ASLR)"
  if ((characteristics & 0x1)) || [ "$relocations" -eq 0 ]; then
    fail "no base relocations: Windows cannot move it"
  fi
  if ((wide)) && ! ((dll_characteristics & 0x20)); then
    fail "no high-entropy VA (64-bit ASLR)"
  fi
  ((dll_characteristics & 0x100)) || fail "not NX compatible (DEP)"
  table=$((optional + optional_size))
  for ((i = 0; i < sections; i++)); do
    header=$((table + 40 * i))
    flags=$(u32 "$program" $((header + 36)))
    if ((flags & 0x80000000 && flags & 0x20000000)); then
      name=$(head -c $((header + 8)) "$program" | tail -c 8 | tr -d '\0')
      fail "section $name is both writable and executable"
    fi
  done
  high_entropy=
  ((wide)) && high_entropy=", high-entropy VA"
  [ "$failed" -eq 0 ] &&
    echo "$program: dynamic base with relocations$high_entropy, NX compatible, no writable code"
done
exit "$status"
