# End-to-end harness: runs the real programs in a private Xvfb and drives them with xdotool.
# Source it from a bash test script, then:
#
#   e2e_init PROGRAM_FOLDER      temp dir with a private HOME, XDG_CONFIG_HOME, XDG_DATA_HOME,
#                                XDG_CACHE_HOME and XDG_RUNTIME_DIR; a copy of the program folder
#                                in it ($E2E_PROGRAM), so saves and maps never touch the build; an
#                                Xvfb on a free display picked at random (up to three tries) as
#                                $DISPLAY, its screen $E2E_SCREEN pixels (WxH, default
#                                1280x1024); LANG=C.UTF-8 (the programs in Russian); a trap that
#                                always cleans up. Exits 77 (skipped) when Xvfb or xdotool is
#                                missing.
#   e2e_start NAME [ARGS...]     starts $E2E_PROGRAM/NAME (or NAME itself when it holds a "/") in
#                                the background; its pid is in $E2E_PID, its output in
#                                $E2E_DIR/<name>.<pid>.log.
#   e2e_wait_window NAME [W H] [TIMEOUT]
#                                waits (default 20 s) for a visible window titled exactly NAME, of
#                                W x H pixels when given; its id is in $E2E_WINDOW. Fails the test
#                                on timeout.
#   e2e_wait_no_window WID [TIMEOUT]   waits until that window is no longer visible.
#   e2e_wait_no_progress_screen  waits (20 s) until no progress screen of the game is visible.
#   e2e_new_game LEVEL OPPONENTS PLANETS
#                                stores those preferences (in the copy's Quorvane.ini), starts the
#                                game and makes a new game
#                                through the menu and the settings window; the game window's id
#                                is in $E2E_WINDOW, its progress screens closed.
#   e2e_play_map PROGRAM STEPS   starts the game PROGRAM (as e2e_start takes it), opens the map
#                                window, selects the first map, goes STEPS maps down and starts it;
#                                the game's pid is in $E2E_PID, its game window's id in $E2E_WINDOW.
#   e2e_region_print WID REGION  a fingerprint of the window's pixels in REGION (WxH+X+Y), in
#                                $E2E_REGION (needs ImageMagick's import).
#   e2e_geometry WID             prints "X Y W H" of the window on the screen.
#   e2e_move WID X Y             moves the pointer to window-relative X Y.
#   e2e_click WID X Y [BUTTON]   moves there and clicks (button 1 by default).
#   e2e_key WID KEY...           sends keys (xdotool names, e.g. Return) to the window.
#   e2e_close WID                asks the window to close as a window manager does for Alt+F4 or
#                                its close button (WM_DELETE_WINDOW; needs python3).
#   e2e_screenshot WID FILE      saves a PNG with ImageMagick's import when it is installed;
#                                otherwise does nothing. Not a requirement of any test.
#   e2e_wait_exit PID [TIMEOUT]  waits (default 20 s) for a process started here to end; its exit
#                                code is in $E2E_EXIT_CODE. Fails the test on timeout.
#   e2e_stop PID                 ends a process started here (TERM, then KILL) and reaps it.
#   e2e_fail MESSAGE             reports, keeps a screenshot when possible, and exits 1.
#   e2e_log MESSAGE              a progress line on standard error.
#
# With E2E_SCALE set (a whole number, default 1) the programs run at QT_SCALE_FACTOR=E2E_SCALE on a
# screen that many times $E2E_SCREEN: window sizes and places given to the functions above stay the
# windows' own pixels, regions (e2e_region_print, e2e_screenshot) are the screen's.
#
# Waits poll every $E2E_POLL seconds (default 0.05).
# Results come back in variables, not on standard output: a command substitution would run the
# functions in a subshell, which can neither wait for the harness's processes nor end the test.
# Only processes this harness started are ever signalled, each by its own pid. Set E2E_KEEP=1 to
# keep the temp dir after the run.

E2E_PIDS=()
E2E_XVFB_PID=""
E2E_POLL="${E2E_POLL:-0.05}"
E2E_SCALE="${E2E_SCALE:-1}"

e2e_log() { echo "e2e: $*" >&2; }

e2e_fail() {
  e2e_log "FAIL: $*"
  if command -v import >/dev/null 2>&1 && [ -n "${DISPLAY:-}" ]; then
    import -window root "$E2E_DIR/failure.png" 2>/dev/null && e2e_log "screen kept in $E2E_DIR/failure.png"
    E2E_KEEP=1
  fi
  for log in "$E2E_DIR"/*.log; do
    [ -s "$log" ] && { e2e_log "--- $(basename "$log")"; cat "$log" >&2; }
  done
  exit 1
}

_e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do
    kill -0 "$pid" 2>/dev/null && e2e_stop "$pid"
  done
  _e2e_stop_xvfb
  if [ -n "${E2E_DIR:-}" ] && [ -d "$E2E_DIR" ]; then
    if [ "${E2E_KEEP:-0}" = 1 ]; then e2e_log "kept $E2E_DIR"; else rm -rf "$E2E_DIR"; fi
  fi
}

e2e_init() {
  local folder="$1"
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { e2e_log "skipped: $tool is not installed (tools/install-deps)"; exit 77; }
  done
  [ -d "$folder" ] || { e2e_log "no program folder $folder"; exit 1; }
  E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/quorvane-e2e.XXXXXX")"
  trap _e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  export HOME="$E2E_DIR/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # The real window system, not the offscreen one the widget tests use.
  export QT_QPA_PLATFORM=xcb
  # The programs take the system's language: the tests read them in their original Russian.
  export LANG=C.UTF-8
  unset LANGUAGE LC_ALL LC_MESSAGES
  unset WAYLAND_DISPLAY SESSION_MANAGER
  if [ "$E2E_SCALE" != 1 ]; then export QT_SCALE_FACTOR="$E2E_SCALE"; else unset QT_SCALE_FACTOR; fi

  E2E_PROGRAM="$E2E_DIR/Quorvane"
  cp -a "$folder" "$E2E_PROGRAM"

  local displayfile="$E2E_DIR/display"
  local screen="${E2E_SCREEN:-1280x1024}" attempt
  # A display in use, or one that fails on a loaded machine: another is tried then.
  for attempt in 1 2 3; do
    _e2e_start_xvfb "$displayfile" "$((${screen%x*} * E2E_SCALE))x$((${screen#*x} * E2E_SCALE))x24" && break
    [ "$attempt" = 3 ] && e2e_fail "Xvfb gave no display in three tries"
    e2e_log "Xvfb gave no display, trying again"
  done
  export DISPLAY=":$(head -n1 "$displayfile")"
  e2e_log "Xvfb on $DISPLAY, files in $E2E_DIR"
}

# Starts Xvfb with a screen of SIZE (WxHxD) on a display picked at random and waits up to 10 s
# until it writes that display to FILE, ready; fails (and reaps the server) when it ends, gives
# none or takes no client. Not the lowest free display (-displayfd alone): runs side by side all
# start from :0, and under load one's socket was seen taken over and removed by another's.
_e2e_start_xvfb() {
  local displayfile="$1" waited=0
  rm -f "$displayfile"
  Xvfb ":$((1000 + (RANDOM * 32768 + RANDOM) % 30000))" -displayfd 3 -screen 0 "$2" -nolisten tcp \
    3>"$displayfile" 2>>"$E2E_DIR/Xvfb.log" &
  E2E_XVFB_PID=$!
  until grep -qE '^[0-9]+$' "$displayfile" 2>/dev/null; do
    if ! kill -0 "$E2E_XVFB_PID" 2>/dev/null || [ "$waited" -ge 100 ]; then
      _e2e_stop_xvfb
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  # A display that takes no client is no display.
  DISPLAY=":$(head -n1 "$displayfile")" xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
  _e2e_stop_xvfb
  return 1
}

_e2e_stop_xvfb() {
  if [ -n "$E2E_XVFB_PID" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null || true
  fi
  E2E_XVFB_PID=""
}

e2e_start() {
  local program="$1"
  shift
  [[ "$program" == */* ]] || program="$E2E_PROGRAM/$program"
  local log
  log="$E2E_DIR/$(basename "$program").$$.$RANDOM.log"
  # Opened here, not in the child: the rename below must find the file, and the child must keep
  # writing into it under its new name.
  local out
  exec {out}>"$log"
  "$program" "$@" >&"$out" 2>&1 &
  E2E_PID=$!
  exec {out}>&-
  E2E_PIDS+=("$E2E_PID")
  mv "$log" "$E2E_DIR/$(basename "$program").$E2E_PID.log"
}

# Waits until no progress screen (350 x 250, also titled "Quorvane") is visible.
e2e_wait_no_progress_screen() {
  local deadline=$((SECONDS + 20)) wid w h shown
  while [ "$SECONDS" -lt "$deadline" ]; do
    shown=0
    for wid in $(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null); do
      read -r _ _ w h <<<"$(e2e_geometry "$wid")"
      [ "$w" = $((350 * E2E_SCALE)) ] && [ "$h" = $((250 * E2E_SCALE)) ] && shown=1
    done
    [ "$shown" = 0 ] && return 0
    sleep "$E2E_POLL"
  done
  e2e_fail "the progress screen stayed for 20 s"
}

e2e_new_game() {
  # The copy under test is portable: it keeps its settings in its own folder.
  printf '[Client]\nGameLev=%s\nGameOpn=%s\nGamePlan=%s\n' "$1" "$2" "$3" >"$E2E_PROGRAM/Quorvane.ini"
  local menu settings
  e2e_start quorvane
  e2e_wait_window Quorvane 599 360
  menu=$E2E_WINDOW
  e2e_click "$menu" 156 127  # the menu's new-game item
  e2e_wait_window Quorvane 350 200
  settings=$E2E_WINDOW
  e2e_wait_no_window "$menu"
  e2e_click "$settings" 82 180  # the settings window's start
  e2e_wait_window Quorvane 1024 740 30
  local board=$E2E_WINDOW
  e2e_wait_no_window "$settings"
  e2e_wait_no_progress_screen
  E2E_WINDOW=$board
}

e2e_play_map() {
  local program="$1" steps="$2" map_window game
  e2e_start "$program"
  game=$E2E_PID
  e2e_wait_window Quorvane 599 360
  e2e_click "$E2E_WINDOW" 156 159  # the menu's map item
  e2e_wait_window "Выбор карты" 350 350
  map_window=$E2E_WINDOW
  e2e_click "$map_window" 60 16  # the first map of the list
  sleep 0.6
  if [ "$steps" -gt 0 ]; then
    for _ in $(seq "$steps"); do e2e_key "$map_window" Down; done
    sleep 0.6
  fi
  e2e_click "$map_window" 58 327  # the map window's start
  e2e_wait_no_window "$map_window"
  e2e_wait_window Quorvane 1024 740 30
  E2E_PID=$game
}

e2e_region_print() {
  E2E_REGION="$(import -window "$1" -crop "$2" +repage rgb:- 2>/dev/null | md5sum)" ||
    e2e_fail "cannot read region $2 of window $1"
}

e2e_geometry() {
  xdotool getwindowgeometry --shell "$1" 2>/dev/null |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}'
}

e2e_wait_window() {
  local name="$1" width="" height="" timeout=20
  if [ $# -ge 3 ]; then width=$(($2 * E2E_SCALE)) height=$(($3 * E2E_SCALE)); fi
  [ $# -ge 4 ] && timeout="$4"
  [ $# -eq 2 ] && timeout="$2"
  local deadline=$((SECONDS + timeout)) found
  while [ "$SECONDS" -lt "$deadline" ]; do
    # One xdotool run a poll, however many windows match, so waits cost the same for every program.
    found=$(xdotool search --onlyvisible --name "^${name}\$" getwindowgeometry --shell %@ 2>/dev/null |
      awk -F= -v w="$width" -v h="$height" '
        /^WINDOW=/{id=$2} /^WIDTH=/{cw=$2}
        /^HEIGHT=/{if (w == "" || (cw == w && $2 == h)) {print id; exit}}') || true
    if [ -n "$found" ]; then
      E2E_WINDOW="$found"
      return 0
    fi
    sleep "$E2E_POLL"
  done
  e2e_fail "no visible window \"$name\" ${width:+${width}x${height} }within ${timeout} s"
}

e2e_wait_no_window() {
  local wid="$1" timeout="${2:-20}"
  local deadline=$((SECONDS + timeout))
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$wid" || return 0
    sleep "$E2E_POLL"
  done
  e2e_fail "window $wid still visible after ${timeout} s"
}

e2e_move() {
  xdotool mousemove --window "$1" $(($2 * E2E_SCALE)) $(($3 * E2E_SCALE)) || e2e_fail "cannot move to $2,$3 of window $1"
}

e2e_click() {
  e2e_move "$1" "$2" "$3"
  xdotool click "${4:-1}" || e2e_fail "cannot click at $2,$3 of window $1"
}

e2e_key() {
  local wid="$1"
  shift
  xdotool key --window "$wid" "$@" || e2e_fail "cannot send keys $* to window $wid"
}

e2e_close() {
  python3 - "$1" <<'PY' || e2e_fail "cannot ask window $1 to close"
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

display = x.XOpenDisplay(None)
if not display:
    sys.exit(1)
window = int(sys.argv[1])
event = ClientMessage()
event.type = 33  # ClientMessage
event.window = window
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.format = 32
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.data[1] = 0  # CurrentTime
sent = x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
sys.exit(0 if sent else 1)
PY
}

e2e_screenshot() {
  command -v import >/dev/null 2>&1 || return 0
  import -window "$1" "$2" 2>/dev/null || e2e_log "no screenshot of window $1"
}

e2e_wait_exit() {
  local pid="$1" timeout="${2:-20}"
  local deadline=$((SECONDS + timeout))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "process $pid still running after ${timeout} s"
    sleep "$E2E_POLL"
  done
  E2E_EXIT_CODE=0
  wait "$pid" 2>/dev/null || E2E_EXIT_CODE=$?
}

e2e_stop() {
  local pid="$1" tries=0
  kill "$pid" 2>/dev/null || return 0
  while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 50 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
}
