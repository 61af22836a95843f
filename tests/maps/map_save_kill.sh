#!/usr/bin/env bash
# A map saved over an earlier one and killed at every rename the save makes (strace's fault injection
# stops it exactly there, no timing involved): once the next save in the folder has run, the map's
# package and description are both the earlier ones (with the earlier English description) or both
# the new ones (without it), never one of each; and
# what the kill left behind is gone once the map is saved again.
#
#   bash tests/maps/map_save_kill.sh QUORVANE_MAPS ENGLISH_QM
set -u
maps_tool=$1
english=$2
command -v strace >/dev/null || { echo "strace is missing"; exit 77; }
# A container may forbid tracing.
strace -qq -o /dev/null true 2>/dev/null || { echo "strace cannot trace here"; exit 77; }
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same map name, first with two planets, then with seven; and another map saved afterwards.
planets() {
  local count=$1 i
  echo "planet 2 10 PL 40 7 7 3 Гея"
  echo "planet 22 11 CA 40 7 7 7 Марр"
  for ((i = 2; i < count; i++)); do echo "planet $((4 + i)) 4 NZ 10 5 5 $i Нейт$i"; done
}
{ echo "name duel"; echo "difficulty 2"; echo "text Старая"; planets 2; } >"$work/old.map"
{ echo "name duel"; echo "difficulty 2"; echo "text Новая"; planets 7; } >"$work/new.map"
{ echo "name other"; echo "difficulty 1"; echo "text Другая"; planets 3; } >"$work/other.map"

# What a map's pair holds: the unpacked map file and the description, as one digest.
pair() {
  python3 - "$1/maps/duel.qvm" "$1/maps/duel.qvo" <<'PYTHON'
import hashlib, sys, zipfile
try:
    with zipfile.ZipFile(sys.argv[1]) as package:
        member = package.read("maps.sav")
    description = open(sys.argv[2], "rb").read()
except Exception as error:
    print("unreadable:", error)
    sys.exit(0)
print(hashlib.sha256(member).hexdigest(), hashlib.sha256(description).hexdigest())
PYTHON
}

"$maps_tool" "$work/before/" "$english" "$work/old.map" || { echo "FAIL: the earlier map was not saved"; exit 1; }
# The earlier map's English description goes with it, in the same decision.
echo '"Old"' >"$work/before/maps/duel.en.qvo"
"$maps_tool" "$work/after/" "$english" "$work/new.map" || { echo "FAIL: the new map was not saved"; exit 1; }
old=$(pair "$work/before")
new=$(pair "$work/after")
[ "$old" != "$new" ] || { echo "FAIL: the two maps are alike"; exit 1; }

renames=rename,renameat,renameat2
cp -a "$work/before" "$work/counted"
strace -f -qq -e trace=$renames -o "$work/renames" "$maps_tool" "$work/counted/" "$english" "$work/new.map"
count=$(grep -c 'rename' "$work/renames")
[ "$count" -ge 2 ] || { echo "FAIL: the save made $count renames"; exit 1; }

seen_old=0
seen_new=0
for ((kill = 1; kill <= count; kill++)); do
  folder="$work/kill$kill"
  cp -a "$work/before" "$folder"
  strace -f -qq -o /dev/null -e trace=$renames -e inject=$renames:signal=KILL:when=$kill \
    "$maps_tool" "$folder/" "$english" "$work/new.map" 2>/dev/null
  "$maps_tool" "$folder/" "$english" "$work/other.map" || { echo "FAIL: the next save failed after kill $kill"; exit 1; }
  now=$(pair "$folder")
  if [ "$now" = "$old" ] && [ -f "$folder/maps/duel.en.qvo" ]; then
    seen_old=$((seen_old + 1))
  elif [ "$now" = "$new" ] && [ ! -e "$folder/maps/duel.en.qvo" ]; then
    seen_new=$((seen_new + 1))
  else
    echo "FAIL: killed at rename $kill of $count, the package and its descriptions disagree: $now" \
      "$(ls "$folder/maps")"
    exit 1
  fi
  # Whatever the kill left is hidden, and the next save of the same map clears it away.
  "$maps_tool" "$folder/" "$english" "$work/old.map" || { echo "FAIL: saving the map again failed after kill $kill"; exit 1; }
  [ "$(pair "$folder")" = "$old" ] || { echo "FAIL: saved again after kill $kill: $(pair "$folder")"; exit 1; }
  leftovers=$(find "$folder/maps" -name '.*' | wc -l)
  [ "$leftovers" = 0 ] || { echo "FAIL: kill $kill left $(ls -A "$folder/maps")"; exit 1; }
done
# The kills fall on both sides of the point that decides.
[ "$seen_old" -ge 1 ] && [ "$seen_new" -ge 1 ] || { echo "FAIL: old $seen_old, new $seen_new"; exit 1; }
echo "passed: $count kills, $seen_old kept the earlier map, $seen_new gave the new one"
