#!/usr/bin/env bash
# recipe.sh OUTPUT.ogg RECIPE.sox: an effect mixed from layers, one to a line: START[,START...] PEAK_DB SOX_EFFECTS...
. "$(dirname "$0")/common.sh"

readonly headroom=18 # dB, so that the layers' sum cannot clip
line=0
layers=()
while read -r starts peak chain || [ -n "$starts" ]; do
    line=$((line + 1))
    [[ -n $starts && $starts != \#* ]] || continue
    read -ra effects <<<"$chain"
    [ "${effects[0]:-}" = synth ] || fail "line $line: a layer begins with synth"
    # As many channels as the synth has waves.
    waves=$(grep -owE 'sine|triangle|sawtooth|square|pluck|(white|pink|brown)noise' <<<"$chain" | wc -l)
    sox -r $rate -c "$waves" -n -c 1 -b 32 "$work/layer.wav" "${effects[@]}" norm "$peak" gain -$headroom ||
        fail "line $line: SoX refused the layer"
    for start in ${starts//,/ }; do
        sox "$work/layer.wav" "$work/$line-$start.wav" pad "$start"
        layers+=(-v 1 "$work/$line-$start.wav")
    done
done <"$source"

# SoX will not mix fewer than two files, so a moment of silence joins them.
sox -r $rate -n -b 32 "$work/silence.wav" trim 0 1s
sox -m "$work/silence.wav" "${layers[@]}" "$work/mix.wav"
loop=$(setting loop)
if [ -n "$loop" ]; then
    fold_loop "$work/mix.wav" "$work/effect.wav" "$loop"
else
    trim_silence "$work/mix.wav" "$work/effect.wav"
fi
encode "$work/effect.wav" $effect_loudness
