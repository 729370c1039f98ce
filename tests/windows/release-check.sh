#!/usr/bin/env bash
# One check of the Windows release in FOLDER (tools/windows-release.sh made it), as a user and an
# administrator would use it; the CTest tests windows_release_CHECK run them (label release):
#   sums               each FILE.sha256 holds FILE's sum (the installer, the archive, the source
#                      archive)
#   source_archive     the source archive holds the project, its commit and the SDK's source
#                      packages
#   archive            the archive holds one folder with the stripped programs, the licence, the
#                      third-party notices and the read-me (the texts in CR LF, the read-me and the
#                      notices UTF-8 with a byte-order mark)
#   archive_starts     the archive's programs start
#   installer          on Windows 7 "setup.exe /S" is refused and installs nothing; on Windows 10
#                      it installs into Program Files: the files, the all-users Start-menu
#                      shortcuts (target, working folder, icon) and the Uninstall key with the
#                      version; the installed programs start; the key's QuietUninstallString
#                      removes the folder, the shortcuts and the key
#   installer_elsewhere
#                      "setup.exe /S /D=<folder with spaces and Cyrillic letters>" installs there,
#                      and uninstalling leaves a file of the user's in that folder alone
# "Starts" means: shows its window, then ends with status 0 when asked to quit (PROBE, the
# windows_probe program of the build). The programs run on Qt's windows platform, the one they
# carry, on a private X display (Xvfb): Wine hands no QT_* variable to a Windows program, so the
# offscreen platform cannot be asked for, and without a display a window is never shown. The checks
# under Wine make a fresh prefix of their own in WORK, which goes when the check passes.
#
#   release-check.sh CHECK FOLDER PROBE WORK
set -euo pipefail
[ $# -eq 4 ] || {
  sed -n '2,26p' "$0" >&2
  exit 2
}
check=$1 out=$(realpath "$2") probe=$(realpath "$3") work=$(realpath -m "$4")
# shellcheck source=tools/lib/wine-display.sh
. "$(dirname "$0")/../../tools/lib/wine-display.sh"
# The release's name and version from the installer's file name, NAME-setup.exe with NAME
# tyre-calculators-VERSION-win64.
setups=("$out"/tyre-calculators-*-win64-setup.exe)
if [ ${#setups[@]} -ne 1 ] || [ ! -f "${setups[0]}" ]; then
  echo "release-check: not one installer in $out: ${setups[*]}" >&2
  exit 1
fi
setup=${setups[0]}
name=$(basename "$setup" -setup.exe)
version=${name#tyre-calculators-}
version=${version%-win64}
source=tyre-calculators-$version-source
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tyre-calculators'
start_menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
program_files='C:\Program Files\Tyre Calculators'
declare -A links=([sizecompare]="Сравнение размеров шин" [wheelsize]="Шинный калькулятор")
# Wine passes arguments and output between Unix and Windows in the Unix locale's encoding: UTF-8,
# for the Cyrillic names.
export LC_ALL=C.UTF-8

# The first check that fails ends the test and says what it found.
fail() {
  echo "FAILED: $1" >&2
  exit 1
}
expect() { # WHAT ACTUAL EXPECTED
  [ "$2" == "$3" ] || fail "$1: '$2', expected '$3'"
  echo "ok: $1"
}
wine() { wine_output "$@"; }
windows_path() {
  local p=${1//\//\\}
  echo "Z:$p"
}
unix_path() {
  local p=${1#C:\\}
  echo "$WINEPREFIX/drive_c/${p//\\//}"
}
starts() { # WHAT WINDOWS-PATH
  local said
  said=$(wine "$probe" start "$2") || fail "$1: $said"
  echo "ok: $1 starts: $said"
}
# Runs a Windows command line and waits for every process it starts (probe.c).
runs() { # WHAT COMMAND-LINE
  local said
  said=$(wine "$probe" run "$2") || fail "$1: status $? $said"
  echo "ok: $1"
}
# A fresh prefix of the check's own on a private X display, a Windows 10 as the release is for; its
# server and programs, and the display, end with the check, passed or not.
wine_on=
wine_ready() {
  wine_on=1
  rm -rf "$work"
  mkdir -p "$work"
  wine_use "$work/wineprefix"
  trap wine_display_end EXIT
  xvfb_start 1280x1024
  wine_prefix_ready
  # One server for the whole check, so that no program waits for one to start.
  "$WINESERVER" -p
  windows_version win10
}
windows_version() { # win7, win10
  wine reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null
}

# The Uninstall key's values as NAME=VALUE lines, strings unquoted. reg query would print them
# through the console's code page, which has no Cyrillic letters here; its export is UTF-16.
uninstall_entry() {
  rm -f "$work/key.reg"
  wine reg export "$uninstall_key" "$(windows_path "$work/key.reg")" /reg:64 /y >/dev/null
  iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' |
    sed -n -E 's/^"([A-Za-z]+)"="(.*)"$/\1=\2/p; s/^"([A-Za-z]+)"=(dword:.*)$/\1=\2/p' |
    sed 's/\\\\/\x01/g; s/\\"/"/g; s/\x01/\\/g'
}

# The installation in the Windows folder $1: files (the same as the archive's), shortcuts,
# Uninstall key.
check_installed() {
  local dir=$1 unix_dir size=0 file archived=$work/archive/$name
  unix_dir=$(unix_path "$dir")
  unzip -q -o "$out/$name.zip" -d "$work/archive"
  expect "files in $dir" "$(cd "$unix_dir" 2>&1 && printf '%s ' *)" \
    "LICENSE.txt THIRD-PARTY-NOTICES.txt sizecompare.exe uninstall.exe wheelsize.exe "
  for file in sizecompare.exe wheelsize.exe LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    cmp -s "$archived/$file" "$unix_dir/$file" || fail "$file: differs from the archive's"
  done
  for program in sizecompare wheelsize; do
    expect "shortcut \"${links[$program]}\"" \
      "$(wine "$probe" link "$start_menu\\${links[$program]}.lnk" || echo "status $?")" \
      "target=$dir\\$program.exe
folder=$dir
icon=$dir\\$program.exe,0 (found)"
  done
  wine reg query "$uninstall_key" /reg:64 >/dev/null || fail "no Uninstall key"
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
    [ ! -e "$(unix_path "$start_menu\\${links[$program]}.lnk")" ] ||
      fail "shortcut \"${links[$program]}\" left behind"
  done
  ! wine reg query "$uninstall_key" /reg:64 >/dev/null 2>&1 || fail "Uninstall key left behind"
  echo "ok: shortcuts and Uninstall key removed"
}

case $check in
  sums)
    for file in "$name-setup.exe" "$name.zip" "$source.tar.gz"; do
      (cd "$out" && sha256sum --quiet -c "$file.sha256") || fail "$file.sha256"
      echo "ok: $file.sha256"
    done
    ;;
  source_archive)
    # The project at its commit, and the source packages the SDK was built from, whose every file
    # the .dsc names.
    expect "source archive: the project, its commit and the SDK's source packages" \
      "$(tar -tzf "$out/$source.tar.gz" | grep -E -c "^$source/(CMakeLists.txt|SOURCE-COMMIT.txt|windows-sdk-source/(qt6-base|libjpeg-turbo)_[^/]*\.dsc)$")" 4
    ;;
  archive)
    # Files only: whether an archive lists its folders is the archiver's choice.
    expect "archive contents" "$(unzip -Z1 "$out/$name.zip" | grep -v '/$' | sort | tr '\n' ' ')" \
      "$name/LICENSE.txt $name/README.txt $name/THIRD-PARTY-NOTICES.txt $name/sizecompare.exe $name/wheelsize.exe "
    rm -rf "$work"
    mkdir -p "$work"
    unzip -q "$out/$name.zip" -d "$work"
    files=$work/$name
    for text in README.txt THIRD-PARTY-NOTICES.txt; do
      expect "$text starts with the UTF-8 byte-order mark" "$(head -c3 "$files/$text" | od -An -tx1)" \
        " ef bb bf"
      iconv -f UTF-8 -t UTF-8 "$files/$text" >/dev/null || fail "$text is not UTF-8"
    done
    # The sentence that libjpeg-turbo's licence asks every binary distribution to carry.
    grep -q 'based in part on the work of the Independent JPEG Group' "$files/THIRD-PARTY-NOTICES.txt" ||
      fail "THIRD-PARTY-NOTICES.txt does not credit the Independent JPEG Group"
    for text in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
      expect "$text: every line ends in CR LF" "$(grep -c $'\r$' "$files/$text")" "$(wc -l <"$files/$text")"
    done
    for program in sizecompare wheelsize; do
      ! x86_64-w64-mingw32-objdump -h "$files/$program.exe" | grep -q '\.debug_' ||
        fail "$program.exe: not stripped"
    done
    echo "ok: the programs are stripped"
    ;;
  archive_starts)
    wine_ready
    unzip -q "$out/$name.zip" -d "$work/archive"
    for program in sizecompare wheelsize; do
      starts "$program.exe from the archive" "$(windows_path "$work/archive/$name/$program.exe")"
    done
    ;;
  installer)
    wine_ready
    # An older Windows than the programs need is refused before anything is installed: the
    # installer ends with status 1 (its box, silent here, says why).
    windows_version win7
    status=0
    wine "$probe" run "\"$(windows_path "$setup")\" /S" >/dev/null || status=$?
    expect "setup.exe /S on Windows 7 ends with status" "$status" 1
    [ ! -e "$(unix_path "$program_files")" ] || fail "installed on Windows 7"
    windows_version win10
    runs "setup.exe /S runs" "\"$(windows_path "$setup")\" /S"
    check_installed "$program_files"
    for program in sizecompare wheelsize; do
      starts "installed $program.exe" "$program_files\\$program.exe"
    done
    uninstall
    [ ! -e "$(unix_path "$program_files")" ] || fail "$program_files left behind"
    echo "ok: $program_files removed"
    ;;
  installer_elsewhere)
    wine_ready
    # /D= takes the rest of the command line, spaces and all, unquoted.
    other='C:\Мои программы\Шины'
    runs "setup.exe /S /D=$other runs" "\"$(windows_path "$setup")\" /S /D=$other"
    check_installed "$other"
    echo "notes" >"$(unix_path "$other")/заметки.txt"
    uninstall
    expect "a file of the user's stays in $other" "$(ls "$(unix_path "$other")" 2>&1)" "заметки.txt"
    ;;
  *)
    echo "release-check: no check $check" >&2
    exit 2
    ;;
esac
if [ -n "$wine_on" ]; then wine_display_end; fi
rm -rf "$work"
