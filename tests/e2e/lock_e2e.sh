#!/usr/bin/env bash
# Both programs start when their lock file cannot be made (a folder in its place), say why in one
# line on standard error, and still refuse nothing else.
#   bash tests/e2e/lock_e2e.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

# Each program with the title and size of its first window.
for entry in "quorvane Quorvane 599 360" "qvedit Quorvane 1024 740"; do
  read -r program title width height <<<"$entry"
  e2e_log "$program: a folder in place of its lock file"
  # The lock is named after the program and a digest of its folder.
  digest=$(printf '%s' "$(realpath "$E2E_PROGRAM")" | sha1sum | cut -c1-12)
  mkdir -p "$XDG_RUNTIME_DIR/$program-$digest.lock"
  e2e_start "$program"
  pid=$E2E_PID
  e2e_wait_window "$title" "$width" "$height"
  log="$E2E_DIR/$program.$pid.log"
  said=$(grep -c "^$program: cannot create the lock file .*$program-$digest\.lock" "$log" || true)
  [ "$said" = 1 ] || e2e_fail "$program did not say once why it runs without its lock: $(cat "$log")"
  e2e_stop "$pid"
  e2e_wait_no_window "$E2E_WINDOW"
done
e2e_log "done"
