# AT-SPI helpers for end-to-end tests, beside lib.sh. Source this first thing in the test script:
#
#   source "$(dirname "$0")/atspi.sh" "$@"
#                                exits 77 (skipped) when dbus-run-session, at-spi2-core or
#                                python3-pyatspi is missing, and runs the script again inside a
#                                private session bus (which starts the accessibility bus when the
#                                program asks for it); exports QT_ACCESSIBILITY=1 and
#                                QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 for the programs.
#   e2e_atspi_init               after e2e_init: the bus starts its services (the accessibility
#                                bus) in the test's private folders and display, so that tests
#                                running side by side never share one.
#   e2e_probe PID ARGS...        runs atspi_probe.py on the program (list, press NAME, value NAME,
#                                set NAME VALUE, extents ROLE NAME, text ROLE NAME; see its header).
#   e2e_expect_objects PID LINE...
#                                waits (20 s) until the program's showing objects include every
#                                "role<TAB>name" line; fails the test otherwise. A line matches as
#                                e2e_object_pattern turns it into an extended regular expression:
#                                exactly, unless the script defines its own for placeholders.

E2E_ATSPI_PROBE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/atspi_probe.py"
command -v dbus-run-session >/dev/null 2>&1 ||
  { echo "e2e: skipped: dbus-run-session is not installed (tools/install-deps)" >&2; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] ||
  { echo "e2e: skipped: at-spi2-core is not installed (tools/install-deps)" >&2; exit 77; }
# The system's Python, which holds the Debian package's pyatspi.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "e2e: skipped: python3-pyatspi is not installed (tools/install-deps)" >&2; exit 77; }
if [ -z "${E2E_SESSION_BUS:-}" ]; then
  E2E_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

e2e_atspi_init() {
  dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
    XDG_RUNTIME_DIR || e2e_fail "cannot set the session bus's environment"
}

e2e_probe() { /usr/bin/python3 "$E2E_ATSPI_PROBE" "$@"; }

e2e_object_pattern() { sed -e 's/[][\.*^$?+{}()|]/\\&/g' <<<"$1"; }

e2e_expect_objects() {
  local pid="$1" waited=0 line missing objects
  shift
  while :; do
    missing=""
    objects="$(e2e_probe "$pid" list 2>/dev/null || true)"
    for line in "$@"; do
      grep -qxE -- "$(e2e_object_pattern "$line")" <<<"$objects" || { missing="$line"; break; }
    done
    [ -z "$missing" ] && return 0
    if [ "$waited" -ge 400 ]; then
      echo "$objects" >&2
      e2e_fail "no showing object '$missing'"
    fi
    sleep 0.05
    waited=$((waited + 1))
  done
}
