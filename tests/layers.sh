#!/usr/bin/env bash
# Includes point one way, and third-party headers stay in the layers that wrap them.
set -uo pipefail
cd "$(dirname "$0")/../src"

faults=$(
    above=hosts
    for layer in app games screens ads services engine; do
        grep -rnE "#include \"($above)/" "$layer"
        above+="|$layer"
    done
    grep -rnE '#include <(SDL|curl/|sqlite3|litehtml)' app games screens ads services
    for game in games/*/; do
        grep -rn '#include "games/' "$game" | grep -vE "\"(games/kitchen/|$game)"
    done
)
[ -z "$faults" ] || { echo "These includes cross the layers:"; echo "$faults"; exit 1; }
