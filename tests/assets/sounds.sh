#!/usr/bin/env bash
# sounds.sh ASSET_FOLDER: measures the built sounds as the game will decode them, and prints what is wrong.
set -uo pipefail
export LC_ALL=C
cd "${1:?usage: sounds.sh ASSET_FOLDER}/sfx" || exit 1

# Name, what it is, and the shortest and longest time in seconds that its screen can use.
# A bed sounds beside the music for a long time, and is about as quiet as the music.
table() {
    cat <<'TABLE'
theme music 30 90
gameplay music 30 90
gameplay1 music 30 90
gameplay2 music 30 90
gameplay3 music 30 90
gameplay4 music 30 90
goreng bed 3.8 4.5
pemanggang bed 3.8 4.5
kulkas looped-bed 1 4
gearwheel1 looped-effect 2.95 3.05
krim effect 2.3 2.45
vantoworks effect 2 3.9
applause effect 2 4
pisau effect 0.1 0.55
touch effect 0.05 0.3
voices_id/title voice 1 2.5
voices_en/title voice 1 2.8
voices_id/title_sub1 voice 1 3.7
voices_en/title_sub1 voice 1 3.8
voices_id/title_sub2 voice 1 6.7
voices_en/title_sub2 voice 1 6.5
voices_id/title_sub3 voice 1 6.4
voices_en/title_sub3 voice 1 6.5
TABLE
    printf '%s effect 0.1 1.3\n' air bendabalik drop garam koin_masuk mateng nempel open order rotimateng star telur topping trash
    printf '%s effect 1 2.5\n' cringresult lose
    printf '%s voice 0.5 2\n' voices_{id,en}/{senang,marah}{1..6}
}

failed=0
complain() {
    echo "$name.ogg: $*"
    failed=1
}

# expect WHAT VALUE LEAST MOST
expect() {
    awk -v value="$2" -v least="$3" -v most="$4" \
        'BEGIN { exit !(value ~ /^-?[0-9.]+$/ && value + 0 >= least && value + 0 <= most) }' ||
        complain "$1 is $2, not $3 to $4"
}

# measure LABEL EFFECTS...: a figure in dBFS from SoX's stats.
measure() { sox "$name.ogg" -n "${@:2}" stats -w 0.1 2>&1 | awk -v label="^$1" '$0 ~ label { print $4 }'; }

# How far the wave jumps where the end meets the start, against its steepest step in the 2 ms before.
# Steps under 0.004 are the encoder's noise.
seam_jump() {
    { sox "$name.ogg" -t dat - remix 1 trim -88s && sox "$name.ogg" -t dat - remix 1 trim 0 1s; } | awk '
        /^;/ { next }
        count++ { if (step > steepest) steepest = step; step = $2 > last ? $2 - last : last - $2 }
        { last = $2 }
        END { printf "%.2f", step / (steepest > 0.004 ? steepest : 0.004) }'
}

while read -r name kind shortest longest; do
    if [ "$(soxi -e "$name.ogg" 2>&1) $(soxi -r "$name.ogg" 2>&1)" != "Vorbis 44100" ]; then
        complain "missing, or not Vorbis at 44.1 kHz"
        continue
    fi
    expect "the length" "$(soxi -D "$name.ogg")" "$shortest" "$longest"
    expect "the peak" "$(measure 'Pk lev')" -20 -1
    expect "the peak of the first 25 ms" "$(measure 'Pk lev' trim 0 0.025)" -45 0

    loudness=$(measure 'RMS Pk' pad 1 1) # of the loudest tenth of a second
    case $kind in
    *bed) expect "the loudness" "$loudness" -27 -20 ;;
    music) expect "the loudness" "$loudness" -24 -22 ;;
    voice) expect "the loudness" "$loudness" -16 -14 ;;
    *effect) expect "the loudness" "$loudness" -21 -14 ;; # short knocks reach the peak limit first
    esac

    case $kind in
    music | looped-*) expect "the jump at the loop's seam" "$(seam_jump)" 0 2 ;;&
    music | looped-bed) expect "the peak of the last 50 ms" "$(measure 'Pk lev' trim -0.05)" -55 0 ;;
    bed) expect "the level just before the restart" "$(measure 'RMS lev' trim 3.6 0.2)" -30 -20 ;;
    esac
done < <(table)
exit $failed
