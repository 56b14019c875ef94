# Shared by the sound tools, which are all called as: TOOL OUTPUT.ogg SOURCE [MORE...]
set -euo pipefail
export LC_ALL=C

readonly output=$1 source=$2
readonly rate=44100
readonly effect_loudness=-15 # dBFS, RMS of the loudest tenth of a second
readonly music_loudness=-23
readonly peak_limit=-2.5 # dBFS; Vorbis overshoots a little

work=$(mktemp -d)
trap '[ $? -eq 0 ] || echo "$source: could not make $output" >&2; rm -rf "$work"' EXIT

fail() {
    echo "$source: $*" >&2
    exit 1
}

# Repeatable noise and stream numbers, no dither, and errors only.
sox() { command sox -R -D -V1 "$@"; }

calculate() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# setting NAME: the value of the source's comment "NAME: VALUE", if it has one.
setting() { sed -n "s/^[%#] $1: *//p" "$source"; }

# play_score SOUND_FONT WAV: performs the source, an ABC score.
play_score() {
    # abc2midi exits with 0 after most mistakes, a bar of the wrong length among them.
    local said
    if ! said=$(abc2midi "$source" -o "$work/score.mid" 2>&1) || grep -qiE 'error|warning' <<<"$said"; then
        fail "$said"
    fi
    fluidsynth -niq -f /dev/null -r $rate -g 0.3 -C 0 -O float -T wav -F "$2" \
        -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
        -o synth.reverb.room-size=0.45 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.6 "$1" "$work/score.mid"
}

# fold_loop IN OUT SECONDS: cuts to that length and lays what still rings after it over the start.
fold_loop() {
    local samples
    samples=$(calculate "int($3 * $rate + 0.5)")
    samples=${samples%.*}s
    sox "$1" "$work/tail.wav" pad 0 "$samples" trim "$samples"
    sox -m "$1" "$work/tail.wav" "$2" trim 0 "$samples"
}

# trim_silence IN OUT: takes off what cannot be heard at either end.
trim_silence() {
    sox "$1" "$2" norm -3 silence 1 1s -46d reverse silence 1 1s -60d fade t 0.01 reverse fade t 0.001
}

# encode WAV LOUDNESS: writes the output that loud, moved by the source's "level", as far as the peak limit allows.
encode() {
    local gain level
    level=$(setting level)
    gain=$(command sox "$1" -n pad 1 1 stats -w 0.1 2>&1 | awk -v want="$2" -v level="$level" -v limit=$peak_limit '
        /^Pk lev dB/ { peak = $4 }
        /^RMS Pk dB/ { loudness = $4 }
        END {
            if (peak == "" || peak ~ /inf/) exit 1
            gain = want + level - loudness
            print (peak + gain > limit ? limit - peak : gain)
        }') || fail "it makes no sound"
    sox "$1" -C 4 --comment "" "$work/done.ogg" gain "$gain"
    mkdir -p "$(dirname "$output")"
    mv "$work/done.ogg" "$output"
}
