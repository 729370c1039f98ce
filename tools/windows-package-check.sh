#!/usr/bin/env bash
# Tests the Windows release that tools/windows-package.sh wrote into FOLDER, as a
# user and an administrator would use it, under Wine in a fresh private prefix
# (FOLDER/check/wineprefix, made anew each run):
#   - each FILE.sha256 holds FILE's sum (the installer, the archive, the source archive); the
#     source archive holds the project, its commit and the SDK's source packages; the archive
#     holds one folder with the stripped programs, the licence, the third-party notices and the
#     read-me (the texts in CR LF, the read-me and the notices UTF-8 with a byte-order mark), and
#     its programs start;
#   - "setup.exe /S" installs into Program Files: the files, the all-users Start-menu shortcuts
#     (target, working folder, icon) and the Uninstall key with the version; the installed
#     programs start;
#   - the key's QuietUninstallString removes the folder, the shortcuts and the key;
#   - "setup.exe /S /D=<folder with spaces and Cyrillic letters>" installs there, and uninstalling
#     leaves a file of the user's in that folder alone.
# "Starts" means: shows its window, then ends with status 0 when asked to quit
# (tools/windows-probe.c). The programs run on Qt's windows platform, the one they carry, on a
# private X display (Xvfb): Wine hands no QT_* variable to a Windows program, so the offscreen
# platform cannot be asked for, and without a display a window is never shown. Removes
# FOLDER/check when every check passes.
# Usage: windows-package-check.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/lib/wine-display.sh
. tools/lib/wine-display.sh
out=$(realpath "$1")
# The release's name and version from the installer's file name, NAME-setup.exe with NAME
# tyre-calculators-VERSION-win64: one release in the folder, so that no older one is checked.
setups=("$out"/tyre-calculators-*-win64-setup.exe)
if [ ${#setups[@]} -ne 1 ] || [ ! -f "${setups[0]}" ]; then
  echo "windows-package-check: not one installer in $out (remove older releases): ${setups[*]}" >&2
  exit 1
fi
setup=${setups[0]}
name=$(basename "$setup" -setup.exe)
version=${name#tyre-calculators-}
version=${version%-win64}
work=$out/check
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tyre-calculators'
start_menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
declare -A links=([sizecompare]="Сравнение размеров шин" [wheelsize]="Шинный калькулятор")

rm -rf "$work"
mkdir -p "$work"
wine_use "$work/wineprefix"
prefix=$WINEPREFIX
# Wine passes arguments and output between Unix and Windows in the Unix locale's encoding: UTF-8,
# for the Cyrillic names.
export LC_ALL=C.UTF-8
wine() { wine_output "$@"; }
# The prefix's server and programs, and the display, end with the check, passed or not.
trap wine_display_end EXIT
windows_path() {
  local p=${1//\//\\}
  echo "Z:$p"
}
unix_path() {
  local p=${1#C:\\}
  echo "$prefix/drive_c/${p//\\//}"
}

passed=0 failed=0
ok() {
  echo "ok: $1"
  passed=$((passed + 1))
}
fail() {
  echo "FAILED: $1"
  failed=$((failed + 1))
}
expect() { # WHAT ACTUAL EXPECTED
  if [ "$2" == "$3" ]; then ok "$1"; else fail "$1: '$2', expected '$3'"; fi
}
starts() { # WHAT WINDOWS-PATH
  local said
  if said=$(wine "$work/windows-probe.exe" start "$2"); then ok "$1 starts: $said"; else fail "$1: $said"; fi
}
# Runs a Windows command line and waits for every process it starts (tools/windows-probe.c).
runs() { # WHAT COMMAND-LINE
  local said
  if said=$(wine "$work/windows-probe.exe" run "$2"); then ok "$1"; else fail "$1: status $? $said"; fi
}

echo "== a fresh Wine prefix on a private X display"
x86_64-w64-mingw32-gcc-posix -O2 -Wall -municode -o "$work/windows-probe.exe" tools/windows-probe.c \
  -lole32 -luuid
xvfb_start 1280x1024
wine_prefix_ready
# One server for the whole check, so that no program waits for one to start.
"$WINESERVER" -p

echo "== the archive"
source=tyre-calculators-$version-source
for file in "$name-setup.exe" "$name.zip" "$source.tar.gz"; do
  if (cd "$out" && sha256sum --quiet -c "$file.sha256"); then ok "$file.sha256"; else fail "$file.sha256"; fi
done
# The corresponding source: the project at its commit, and the source packages the SDK was built
# from, whose every file the .dsc names.
expect "source archive: the project, its commit and the SDK's source packages" \
  "$(tar -tzf "$out/$source.tar.gz" | grep -E -c "^$source/(CMakeLists.txt|SOURCE-COMMIT.txt|windows-sdk-source/(qt6-base|libjpeg-turbo)_[^/]*\.dsc)$")" 4
# Files only: whether an archive lists its folders is the archiver's choice.
expect "archive contents" "$(unzip -Z1 "$out/$name.zip" | grep -v '/$' | sort | tr '\n' ' ')" \
  "$name/LICENSE.txt $name/README.txt $name/THIRD-PARTY-NOTICES.txt $name/sizecompare.exe $name/wheelsize.exe "
unzip -q "$out/$name.zip" -d "$work/archive"
files=$work/archive/$name
for text in README.txt THIRD-PARTY-NOTICES.txt; do
  expect "$text starts with the UTF-8 byte-order mark" "$(head -c3 "$files/$text" | od -An -tx1)" \
    " ef bb bf"
  if iconv -f UTF-8 -t UTF-8 "$files/$text" >/dev/null; then ok "$text is UTF-8"; else fail "$text is not UTF-8"; fi
done
# The sentence that libjpeg-turbo's licence asks every binary distribution to carry.
if grep -q 'based in part on the work of the Independent JPEG Group' "$files/THIRD-PARTY-NOTICES.txt"; then
  ok "THIRD-PARTY-NOTICES.txt credits the Independent JPEG Group"
else
  fail "THIRD-PARTY-NOTICES.txt does not credit the Independent JPEG Group"
fi
for text in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
  expect "$text: every line ends in CR LF" "$(grep -c $'\r$' "$files/$text")" "$(wc -l <"$files/$text")"
done
for program in sizecompare wheelsize; do
  if x86_64-w64-mingw32-objdump -h "$files/$program.exe" | grep -q '\.debug_'; then
    fail "$program.exe: not stripped"
  else
    ok "$program.exe: stripped"
  fi
  starts "$program.exe from the archive" "$(windows_path "$files/$program.exe")"
done

# The Uninstall key's values as NAME=VALUE lines, strings unquoted. reg query would print them
# through the console's code page, which has no Cyrillic letters here; its export is UTF-16.
uninstall_entry() {
  rm -f "$work/key.reg"
  wine reg export "$uninstall_key" "$(windows_path "$work/key.reg")" /reg:64 /y >/dev/null
  iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' |
    sed -n -E 's/^"([A-Za-z]+)"="(.*)"$/\1=\2/p; s/^"([A-Za-z]+)"=(dword:.*)$/\1=\2/p' |
    sed 's/\\\\/\x01/g; s/\\"/"/g; s/\x01/\\/g'
}

# The installation in the Windows folder $1: files, shortcuts, Uninstall key.
check_installed() {
  local dir=$1 unix_dir size=0 file
  unix_dir=$(unix_path "$dir")
  expect "files in $dir" "$(cd "$unix_dir" 2>&1 && printf '%s ' *)" \
    "LICENSE.txt THIRD-PARTY-NOTICES.txt sizecompare.exe uninstall.exe wheelsize.exe "
  for file in sizecompare.exe wheelsize.exe LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    if cmp -s "$files/$file" "$unix_dir/$file"; then ok "$file installed"; else fail "$file: differs from the archive's"; fi
  done
  for program in sizecompare wheelsize; do
    expect "shortcut \"${links[$program]}\"" \
      "$(wine "$work/windows-probe.exe" link "$start_menu\\${links[$program]}.lnk" || echo "status $?")" \
      "target=$dir\\$program.exe
folder=$dir
icon=$dir\\$program.exe,0 (found)"
  done
  if wine reg query "$uninstall_key" /reg:64 >/dev/null; then ok "Uninstall key"; else fail "no Uninstall key"; fi
  # The estimated size is in KiB, rounded down.
  for file in "$unix_dir"/*; do size=$((size + $(stat -c %s "$file"))); done
  expect "Uninstall key values" "$(uninstall_entry)" "$(
    cat <<EOF
DisplayIcon=$dir\sizecompare.exe,0
DisplayName=Шинные калькуляторы
DisplayVersion=$version
EstimatedSize=dword:$(printf %08x $((size / 1024)))
InstallLocation=$dir
NoModify=dword:00000001
NoRepair=dword:00000001
Publisher=Tyre calculator developers
QuietUninstallString="$dir\uninstall.exe" /S
UninstallString="$dir\uninstall.exe"
EOF
  )"
}

# Uninstalls through the Uninstall key's QuietUninstallString, as the system would, and checks
# that the shortcuts and the key are gone.
uninstall() {
  local quiet
  quiet=$(uninstall_entry | sed -n 's/^QuietUninstallString=//p')
  runs "QuietUninstallString runs" "$quiet"
  for program in sizecompare wheelsize; do
    if [ -e "$(unix_path "$start_menu\\${links[$program]}.lnk")" ]; then
      fail "shortcut \"${links[$program]}\" left behind"
    else
      ok "shortcut \"${links[$program]}\" removed"
    fi
  done
  if wine reg query "$uninstall_key" /reg:64 >/dev/null 2>&1; then
    fail "Uninstall key left behind"
  else
    ok "Uninstall key removed"
  fi
}

echo "== setup.exe /S on Windows 7"
# An older Windows than the programs need is refused before anything is installed: the installer
# ends with status 1 (its box, silent here, says why). Debian's Wine calls a new prefix Windows 7
# already; said here all the same, then the prefix becomes the Windows 10 the release is for.
wine reg add 'HKCU\Software\Wine' /v Version /d win7 /f >/dev/null
program_files='C:\Program Files\Tyre Calculators'
status=0
wine "$work/windows-probe.exe" run "\"$(windows_path "$setup")\" /S" >/dev/null || status=$?
expect "setup.exe /S on Windows 7 ends with status" "$status" 1
if [ -e "$(unix_path "$program_files")" ]; then fail "installed on Windows 7"; else ok "nothing installed on Windows 7"; fi
wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null

echo "== setup.exe /S"
runs "setup.exe /S runs" "\"$(windows_path "$setup")\" /S"
check_installed "$program_files"
for program in sizecompare wheelsize; do
  starts "installed $program.exe" "$program_files\\$program.exe"
done
echo "== uninstall.exe /S"
uninstall
if [ -e "$(unix_path "$program_files")" ]; then fail "$program_files left behind"; else ok "$program_files removed"; fi

echo "== setup.exe /S /D=..."
# /D= takes the rest of the command line, spaces and all, unquoted.
other='C:\Мои программы\Шины'
runs "setup.exe /S /D=$other runs" "\"$(windows_path "$setup")\" /S /D=$other"
check_installed "$other"
echo "notes" >"$(unix_path "$other")/заметки.txt"
uninstall
expect "a file of the user's stays in $other" "$(ls "$(unix_path "$other")" 2>&1)" "заметки.txt"

echo "windows-package-check: $passed passed, $failed failed"
[ "$failed" -eq 0 ] || {
  echo "the prefix and files stay in $work"
  exit 1
}
wine_display_end
rm -rf "$work"
echo "== $out"
(cd "$out" && ls -l "$name-setup.exe" "$name.zip" "$source.tar.gz" && cat "$name-setup.exe.sha256" \
  "$name.zip.sha256" "$source.tar.gz.sha256")
