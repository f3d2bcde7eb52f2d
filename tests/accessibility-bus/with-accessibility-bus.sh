#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server, a session bus
# and the accessibility bus, as a screen reader finds them. Every piece that
# cannot start fails the run with what is missing; nothing is skipped.
set -euo pipefail

fail() {
  echo "accessibility bus: $*" >&2
  exit 1
}

launcher=/usr/libexec/at-spi-bus-launcher
command -v Xvfb >/dev/null || fail "Xvfb is not installed (scripts/setup installs xvfb)"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is not installed (scripts/setup installs dbus)"
command -v dbus-send >/dev/null || fail "dbus-send is not installed (scripts/setup installs dbus)"
[ -x "$launcher" ] || fail "$launcher is not installed (scripts/setup installs at-spi2-core)"

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb exited: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
# Programs on this desktop keep their runtime files with it.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# Inside a session bus of its own, the launcher starts the accessibility bus;
# the command runs once the session bus hands out that bus's address.
export MGRIDS_BUS_LAUNCHER="$launcher"
exec 3>&-
dbus-run-session -- bash -c '
  "$MGRIDS_BUS_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
  launcher_pid=$!
  for _ in $(seq 100); do
    if address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
                   org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$address" ]; then
      "$@"
      status=$?
      kill "$launcher_pid" 2>/dev/null
      exit $status
    fi
    sleep 0.1
  done
  echo "accessibility bus: the accessibility bus never started" >&2
  kill "$launcher_pid" 2>/dev/null
  exit 1
' with-accessibility-bus "$@"
