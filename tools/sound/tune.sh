#!/usr/bin/env bash
# tune.sh OUTPUT.ogg SCORE.abc SOUND_FONT: a piece of music that loops.
. "$(dirname "$0")/common.sh"

# The score's length: the bars of its parts, in the order that the header plays them, at its metre and tempo.
seconds=$(awk -F '[:/= ]' '
    /^M:/ { bar = $2 / $3 }
    /^Q:/ { wholes_a_minute = $2 / $3 * $4 }
    /^P:/ { if (order == "") order = $2; else part = $2 }
    /^V:/ { voice = $2; voices[voice] }
    !/^(%|[A-Za-z]:)/ { bars[part, voice] += gsub(/\|/, "") }
    END {
        for (i = 1; i <= length(order); i++) {
            part = substr(order, i, 1)
            for (voice in voices) if (bars[part, voice] != bars[part, 1]) exit 1
            total += bars[part, 1]
        }
        if (!total || !wholes_a_minute) exit 1
        printf "%.6f", total * bar / wholes_a_minute * 60
    }' "$source") || fail "it needs M:, Q: and P: lines, and as many bars in every voice of a part"

play_score "$3" "$work/played.wav"
sox "$work/played.wav" "$work/clean.wav" highpass 45
fold_loop "$work/clean.wav" "$work/loop.wav" "$seconds"
encode "$work/loop.wav" $music_loudness
