# shellcheck shell=bash
# A private X display (Xvfb) for the scripts and test sessions that show windows; sourced, never
# run. Used by the Windows scripts (through wine-display.sh), the runs under openbox, the start-up
# measurement and the package's test.
#
#   xvfb_start WIDTHxHEIGHT    starts Xvfb with a screen of that size at 24-bit colour on a free
#                              display and exports DISPLAY; the display ends when the script
#                              exits, after the script's own EXIT trap, so set that trap first
#                              (one set later replaces the display's end)
#   xvfb_stop                  ends the display before then; harmless when it has ended

xvfb_pid=
xvfb_folder=
xvfb_script_exit=

xvfb_start() {
  local size=$1 previous
  xvfb_folder=$(mktemp -d)
  # Xvfb picks a free display number and writes it to descriptor 3 once it takes connections, so
  # that displays started side by side (tests run in parallel, checks beside a build) are never
  # shared. -noreset: an X server starts afresh whenever its last client leaves and turns away
  # whoever connects meanwhile; a short client (xprop or xwininfo reading the screen) would leave
  # the next one (a window manager, Wine, the program) turned away.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$xvfb_folder/display" \
    >"$xvfb_folder/log" 2>&1 &
  xvfb_pid=$!
  previous=$(trap -p EXIT)
  if [ -n "$previous" ]; then
    eval "set -- $previous" # trap -- 'COMMANDS' EXIT
    xvfb_script_exit=$3
  fi
  trap xvfb_exit EXIT
  # Waits of up to two minutes: a busy machine (a parallel test run, a sanitizer build) starts the
  # display slowly.
  for _ in $(seq 1200); do
    [ -s "$xvfb_folder/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$xvfb_folder/display" ]; then
    echo "Xvfb did not start a ${size} screen:" >&2
    cat "$xvfb_folder/log" >&2
    exit 1
  fi
  DISPLAY=":$(cat "$xvfb_folder/display")"
  export DISPLAY
}

xvfb_stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
  if [ -n "$xvfb_folder" ]; then
    rm -rf "$xvfb_folder"
    xvfb_folder=
  fi
}

# The script's own exit commands first, since the programs they end must not outlive their
# display. They run to their end (set -e does not reach into them here), so the display always
# ends; a failure of their last command fails the script as it would have without the display.
xvfb_exit() {
  local status=0
  if [ -n "$xvfb_script_exit" ]; then eval "$xvfb_script_exit" || status=$?; fi
  xvfb_stop
  return "$status"
}
