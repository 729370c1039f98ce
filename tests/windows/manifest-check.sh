#!/usr/bin/env bash
# Reads the application manifest out of a Windows program file and checks what it tells
# Windows: made for Windows 10 and 11 (supportedOS), run with the rights of whoever starts it
# (asInvoker, no UI access), per-monitor DPI awareness version 2 as Qt sets it at start-up, and no
# UTF-8 active code page (the programs rely on the ANSI code page of the regional settings). Each
# setting is looked for in its own XML namespace: Windows ignores an element in any other, without
# a word. A manifest that is not well-formed XML stops Windows from starting the program at all.
# CTest runs it once for each program (tests/windows/CMakeLists.txt).
#
#   tests/windows/manifest-check.sh PROGRAM.exe
#
# OBJDUMP names MinGW's objdump, when not x86_64-w64-mingw32-objdump; xmllint reads the XML.
set -euo pipefail
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
asm_v1=urn:schemas-microsoft-com:asm.v1
asm_v3=urn:schemas-microsoft-com:asm.v3
compatibility=urn:schemas-microsoft-com:compatibility.v1
settings_2005=http://schemas.microsoft.com/SMI/2005/WindowsSettings
settings_2016=http://schemas.microsoft.com/SMI/2016/WindowsSettings
settings_2019=http://schemas.microsoft.com/SMI/2019/WindowsSettings
windows_10=\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}

# The manifest that Windows reads when it creates the process: resource type 24 (RT_MANIFEST),
# number 1, from the resource directory that objdump prints, read from the file at the offset of
# its address in the .rsrc section.
manifest_of() {
  local program=$1 headers leaf address size image_base vma file_offset
  headers=$("$objdump" -p "$program")
  leaf=$(sed -n '/The .rsrc Resource Directory section/,/^$/p' <<<"$headers" | awk '
    /^[0-9a-f]+   Entry: / { type = $4 }
    /^[0-9a-f]+     Entry: / { name = $4 }
    /Leaf: Addr:/ && type == "0x000018," && name == "0x000001," { print $4, $6; exit }')
  [ -n "$leaf" ] || return 1
  read -r address size <<<"${leaf//,/}"
  image_base=$(awk '$1 == "ImageBase" { print $2 }' <<<"$headers")
  read -r vma file_offset < <("$objdump" -h "$program" | awk '$2 == ".rsrc" { print $4, $6 }')
  dd if="$program" bs=1 skip=$((address - (0x$vma - 0x$image_base) + 0x$file_offset)) \
    count=$((size)) status=none
}

program=$1
status=0
fail() {
  echo "$program: $1" >&2
  status=1
}
# objdump's complaint about a missing or foreign file would otherwise read as "no manifest".
"$objdump" -p "$program" >/dev/null || {
  fail "not a program file objdump can read"
  exit 1
}
manifest=$(manifest_of "$program") || {
  fail "no manifest (resource type 24, number 1)"
  exit 1
}
xmllint --noout - <<<"$manifest" || {
  fail "the manifest is not well-formed XML"
  exit 1
}
# The value of the XPath expression $1, in the manifest.
value() { xmllint --xpath "string($1)" - <<<"$manifest"; }
element() { # NAMESPACE NAME: the element's path, whatever the prefix
  echo "//*[namespace-uri()='$1' and local-name()='$2']"
}
[ "$(value "count(/*[namespace-uri()='$asm_v1' and local-name()='assembly'])")" = 1 ] ||
  fail "the root is not an assembly of $asm_v1"
supported=$(xmllint --xpath "$(element "$compatibility" supportedOS)/@Id" - <<<"$manifest" \
  2>/dev/null || true)
[[ $supported == *"Id=\"$windows_10\""* ]] || fail "no supportedOS for Windows 10 and 11"
level=$(element "$asm_v3" requestedExecutionLevel)
[ "$(value "$level/@level")" = asInvoker ] || fail "the execution level is not asInvoker"
[ "$(value "$level/@uiAccess")" = false ] || fail "uiAccess is not false"
# The first awareness that Windows knows counts: Windows 10 from 1703 reads dpiAwareness; the
# older element says per-monitor to any Windows that reads only that one.
awareness=$(value "$(element "$settings_2016" dpiAwareness)")
[ "${awareness%%,*}" = PerMonitorV2 ] ||
  fail "the DPI awareness is '$awareness', not PerMonitorV2"
[ "$(value "$(element "$settings_2005" dpiAware)")" = true/pm ] ||
  fail "dpiAware is not true/pm"
[ "$(value "count($(element "$settings_2019" activeCodePage))")" = 0 ] ||
  fail "sets an active code page"
[ "$status" -eq 0 ] &&
  echo "$program: manifest for Windows 10 and 11, asInvoker, per-monitor DPI v2, ANSI code page"
exit "$status"
