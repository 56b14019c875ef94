#!/usr/bin/env bash
# Runs one script through kukivo-drive and compares the answers. Argument: the program.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each line is a command, and after the bar a pattern for its answer.
cat >"$work/cases" <<EOF
get jumlahKoin|{"value":null,"screen":"SceneSplash","events":\[*"host logScreen SceneSplash"*]}
set jumlahKoin 25|{"screen":"SceneSplash","events":\[]}
set DRESS1 true|*
set jumlahKoin many|{"error":*}
dance|{"error":*}
open Nowhere|{"error":*}
tap 1|{"error":*}
get DRESS1|{"value":true,*
open Scene07Game1|{"screen":"Scene07Game1",*"music sfx/gameplay1.ogg","sound sfx/order.ogg"]}
wait 0.9|{"screen":"Scene07Game1","events":\[]}
nodes|{"nodes":\[{"picture":"Scene07Game1/Background1Dingin.png","box":\[-171.0,0.0,1366.0,768.0]},*{"text":"0025","box":*
background|*
wait 60|*"events":\[]}
foreground|*
drag 285 160 797 250|*"sound sfx/drop.ogg"]}
settle|*
shot $work/shot.png|{"screen":*
tap 75 705|{"screen":"Scene02Menu",*"sound sfx/touch.ogg"]}
wait 2|*
back|*"host showToast press key back again to exit 1"]}
back|*"quit"]}
EOF

(cut -d'|' -f1 "$work/cases" && echo nodes) | "$1" --data "$work/data" --size 1024x768 --seed 3 --date 2030-01-02 \
    --country Indonesia >"$work/answers"
[ "$(wc -l <"$work/answers")" = "$(wc -l <"$work/cases")" ] || { echo "FAILED: not one answer a command"; exit 1; }
paste -d'|' "$work/cases" "$work/answers" | while IFS='|' read -r command pattern answer; do
    [[ $answer == $pattern ]] || { echo "FAILED: $command: ${answer:0:600}"; exit 1; }
done
[ -s "$work/shot.png" ] || { echo "FAILED: no shot"; exit 1; }
echo 'get jumlahKoin' | "$1" --data "$work/data" | grep -q '"value":25' || { echo "FAILED: nothing was saved"; exit 1; }
for options in "--date 2030-02-30" "--date 2030-13-01" "--size 1024x" "--seed -1" "--country" "--speed 2"; do
    status=0
    "$1" $options </dev/null >/dev/null 2>&1 || status=$?
    [ "$status" = 2 ] || { echo "FAILED: $options was taken"; exit 1; }
done
