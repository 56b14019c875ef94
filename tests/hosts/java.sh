#!/usr/bin/env bash
# Runs the game from a real Java machine that checks every JNI call. Arguments: the library, the probe library.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jdk=/usr/lib/jvm/default-java/bin

fail() {
    cat "$work/log"
    echo "FAILED: $1"
    exit 1
}

find "$(dirname "$0")/java" -name '*.java' -exec "$jdk/javac" -d "$work" {} +
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$jdk/java" -Xcheck:jni -cp "$work" JavaHostTest "$1" "$2" "$work/data" >"$work/log" 2>&1 || fail "the Java host gave up"

! grep -qE 'WARNING|FATAL' "$work/log" || fail "the Java machine found fault with a call"
for line in 'The Java host is content.' '[main] kukivo_app_init' \
    'no static method com/vantoworks/wrapper/CreativeWrapper.showRate()V' \
    'getCountry threw java.lang.IllegalStateException: no SIM card'; do
    grep -qF "$line" "$work/log" || fail "the log lacks: $line"
done
[ "$(nm -D --defined-only "$1" | grep -c ' T Java_com_vantoworks_library_')" = 18 ] || fail "an ad call-back is not exported"
