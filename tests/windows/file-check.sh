#!/usr/bin/env bash
# Checks that a Windows program file runs on a Windows with nothing else installed: a GUI
# program (no console window), importing only DLLs that Windows itself has (no Qt, MinGW or C++
# runtime DLL), with its main icon and version information. CTest runs it once for each program
# (tests/windows/CMakeLists.txt).
#
#   tests/windows/file-check.sh PROGRAM.exe
#
# OBJDUMP names MinGW's objdump, when not x86_64-w64-mingw32-objdump.
set -euo pipefail
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
# The DLLs of Windows 10 and later that a static Qt program may import; API sets too.
system_dlls=(
  advapi32 authz bcrypt comctl32 comdlg32 crypt32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32
  kernel32 msvcrt netapi32 ole32 oleaut32 setupapi shcore shell32 shlwapi user32 userenv
  uxtheme version winmm ws2_32 wtsapi32
)
program=$1
status=0
fail() {
  echo "$program: $1" >&2
  status=1
}
headers=$("$objdump" -p "$program")
grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI program"
while read -r dll; do
  name=${dll,,}
  name=${name%.dll}
  [[ $name == api-ms-win-* ]] && continue
  [[ " ${system_dlls[*]} " == *" $name "* ]] || fail "imports $dll, which Windows does not have"
done < <(sed -n 's/^\tDLL Name: //p' <<<"$headers")
resources=$(sed -n '/The .rsrc Resource Directory section/,/^$/p' <<<"$headers")
grep -q 'Entry: ID: 0x000003,' <<<"$resources" || fail "no icon"
grep -q 'Entry: name: .*: MAINICON,' <<<"$resources" || fail "no MAINICON icon group"
grep -q 'Entry: ID: 0x000010,' <<<"$resources" || fail "no version information"
[ "$status" -eq 0 ] && echo "$program: GUI, system DLLs only, icon and version information"
exit "$status"
