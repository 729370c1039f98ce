#!/usr/bin/env bash
# Runs a program on a private X display of the given size under the openbox window manager, with a
# 40-pixel panel margin along the bottom as a desktop's panel leaves it, the way a person's
# desktop frames the window: a caption and borders whose size the program learns only after its
# window appears.
#
#   openbox-session.sh WIDTHxHEIGHT PROGRAM [ARGUMENT...]
set -euo pipefail
[ $# -ge 2 ] || {
  echo "usage: $0 WIDTHxHEIGHT PROGRAM [ARGUMENT...]" >&2
  exit 2
}
size=$1
shift
work=$(mktemp -d)
openbox_pid=
finish() {
  if [ -n "$openbox_pid" ]; then kill "$openbox_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
# shellcheck source=tools/lib/xvfb.sh
. "$(dirname "$0")/../../tools/lib/xvfb.sh"
xvfb_start "$size"

cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><name>Clearlooks</name></theme>
  <margins><top>0</top><bottom>40</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
openbox_pid=$!
# The window manager is ready once it names itself on the root window and has told the work area.
# A wait of up to two minutes: a busy machine (a parallel test run, a sanitizer build) starts it
# slowly.
for _ in $(seq 1200); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; then
    break
  fi
  kill -0 "$openbox_pid" 2>/dev/null || {
    echo "openbox on $DISPLAY ended:" >&2
    cat "$work/openbox.log" >&2
    exit 1
  }
  sleep 0.1
done
xprop -root _NET_WORKAREA | grep -q '=' || {
  echo "openbox did not start on $DISPLAY" >&2
  cat "$work/openbox.log" >&2
  exit 1
}

QT_QPA_PLATFORM=xcb "$@"
