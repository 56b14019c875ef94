#!/usr/bin/env bash
# voice.sh OUTPUT.ogg TABLE LANGUAGE PITCH SIZE PACE WORDS: one row of the table, spoken by a child.
. "$(dirname "$0")/common.sh"

language=$3 pitch=$4 size=$5 pace=$6 words=$7
[ "$language" != en ] || language=en-us

# A child's throat is small. The line is spoken low and slowly, then sped up, which raises its resonances too.
speed=$(calculate "$size / 105")
low=$((pitch * 105 / size))

# espeak-ng reads voices only from its data folder, so it gets one that links to the real data and holds our voice.
data=$work/espeak-ng-data
mkdir -p "$data/voices/!v"
for item in "$(espeak-ng --version | sed 's/.*Data at: *//')"/*; do
    [ "${item##*/}" = voices ] || links+=("$item")
done
ln -s "${links[@]}" "$data"
cat >"$data/voices/!v/child" <<VOICE
language variant
name child
pitch $low $((low * 3 / 2))
roughness 0
flutter 2
formant 0 105 85 140
formant 1 105 85 140
formant 2 105 85 140
formant 3 105 75 140
formant 4 105 60 140
formant 5 105 50 140
VOICE

espeak-ng --path="$work" -v "$language+child" -a 60 -s $((pace * 105 / size)) -w "$work/spoken.wav" -- "$words"
sox "$work/spoken.wav" -b 32 "$work/child.wav" gain -6 speed "$speed" rate $rate highpass 140 lowpass 8000 \
    pad 0 0.2 reverb 18 60 25 0 0 -8
trim_silence "$work/child.wav" "$work/line.wav"
encode "$work/line.wav" $effect_loudness
