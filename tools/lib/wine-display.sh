# shellcheck shell=bash
# Wine and a private X display for the scripts that run Windows programs; sourced, never run.
#
#   wine_use PREFIX       Debian's 64-bit Wine on the prefix PREFIX (exported for every Wine
#                         command that follows), quiet and without side effects on the host
#   wine_prefix_ready     makes the prefix on its first use
#   wine_keep_errors      keeps Wine's own error messages in the output of the programs run next
#   wine_output PROGRAM…  runs a Windows program, its output with Unix line ends
#   wine_quiet            (a filter) drops Wine's own messages from a program's output
#   xvfb_start SIZE       a private X display (tools/lib/xvfb.sh, sourced with this)
#   wine_display_end      ends the prefix's server and programs, then the display
#   wine_program_display SIZE
#                         for a script that starts a program and watches its window: a
#                         temporary folder in `work`, a private X display of SIZE and the prefix
#                         made on it; when the script exits, the program whose process the script
#                         put in `program_pid` ends, then the prefix's server and the display, and
#                         the folder goes
#   report_failures       names on the error output any command that ends the script (set -e)
#   caption_pattern CAPTION
#                         a regular expression for xdotool search --name that matches the window
#                         caption CAPTION whole

# shellcheck source=tools/lib/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

wine_use() {
  WINEPREFIX=$(realpath -m "$1")
  WINELOADER=/usr/lib/wine/wine64
  WINESERVER=/usr/lib/wine/wineserver64
  [ -x "$WINELOADER" ] || {
    echo "$WINELOADER is missing (Debian package wine64)" >&2
    exit 127
  }
  # Without the preloader, nothing holds Wine's fixed addresses (its shared user data at 0x7ffe0000)
  # before the loader's own heap and libraries are placed at random: about one start in a thousand
  # then ends at once with status 1, "failed to map the shared user data".
  [ -x "${WINELOADER}-preloader" ] || {
    echo "${WINELOADER}-preloader is missing (Debian package wine64-preloader)" >&2
    exit 127
  }
  # No log chatter, no offer to install .NET or a browser engine, and no entries in the host's
  # desktop menu for the shortcuts that a program makes (winemenubuilder).
  export WINEPREFIX WINELOADER WINESERVER WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  # Wine on X only; Qt's variables would not reach a Windows program anyway.
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# A new prefix gets made once, by one process: CTest may start several programs at once on it.
# Wine's desktop process belongs to the display that the prefix first met (none, or DISPLAY).
wine_prefix_ready() {
  [ -f "$WINEPREFIX/.ready" ] && return 0
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.ready" ]; then
      timeout 300 "$WINELOADER" wineboot -i >/dev/null 2>&1
      timeout 120 "$WINESERVER" -w
      touch "$WINEPREFIX/.ready"
    fi
  ) 9>"$WINEPREFIX.lock"
}

# Output and errors go through a file, not a pipe: Wine's background processes, started with the
# first program, inherit its output and would hold a pipe open long after the program ends.
# Windows programs end their lines with CR LF; the readers of this output expect LF.
wine_output() {
  local out status=0
  out=$(mktemp)
  "$WINELOADER" "$@" >"$out" 2>&1 </dev/null || status=$?
  tr -d '\r' <"$out"
  rm -f "$out"
  return "$status"
}

# Wine's error messages, off otherwise, tell why a program that ended without a word of its own
# could not start. The readers of a program's output that passed take them out with wine_quiet.
wine_keep_errors() {
  export WINEDEBUG=err+all,fixme-all
}
wine_quiet() {
  grep -Ev '^([0-9a-f]{4,}:)+(err|fixme|warn|trace):' || true
}

# Nothing of the prefix runs on afterwards: no program writes into it while the next run removes
# or reuses it, and no program outlives its display.
wine_display_end() {
  "$WINESERVER" -k 2>/dev/null || true
  timeout 120 "$WINESERVER" -w || true
  xvfb_stop
}

wine_program_display() {
  work=$(mktemp -d)
  program_pid=
  trap wine_program_display_end EXIT # before the display, which ends after it
  xvfb_start "$1"
  wine_prefix_ready
}
wine_program_display_end() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  wine_display_end
  rm -rf "$work"
}

# Under set -e a failing command ends the script without a word, and CTest shows a test that failed
# with no output: the command, its line and its status are written out instead. Commands in a
# command substitution are named by the assignment that ran them.
report_failures() {
  set -E
  trap 'report_failure $? "$LINENO" "$BASH_COMMAND"' ERR
}
report_failure() {
  [ "$BASH_SUBSHELL" -eq 0 ] || return 0
  echo "${BASH_SOURCE[1]}:$2: \"$3\" ended with status $1" >&2
}

caption_pattern() {
  local pattern=^ special="[]\\.*^\$(){}+?|" i
  for ((i = 0; i < ${#1}; i++)); do
    [[ $special == *"${1:i:1}"* ]] && pattern+=\\
    pattern+=${1:i:1}
  done
  echo "$pattern\$"
}
