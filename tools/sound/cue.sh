#!/usr/bin/env bash
# cue.sh OUTPUT.ogg SCORE.abc SOUND_FONT: an effect played on instruments, faded out at the score's "length".
. "$(dirname "$0")/common.sh"

length=$(setting length)
[ -n "$length" ] || fail 'it needs a line "% length: SECONDS"'

play_score "$3" "$work/played.wav"
sox "$work/played.wav" "$work/mono.wav" remix - highpass 60 pad 0 "$length" fade h 0 "$length" "$(calculate "$length / 3")"
trim_silence "$work/mono.wav" "$work/cue.wav"
encode "$work/cue.wav" $effect_loudness
