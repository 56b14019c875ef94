# Shared by ./play and ./test, which source it from the project's root.

# install_packages play|test: installs what packages.txt lists and the machine lacks.
install_packages() {
    local wanted missing
    if [ "$1" = play ]; then
        wanted=$(sed '/^\[test\]/,$d' packages.txt)
    else
        wanted=$(cat packages.txt)
    fi
    wanted=$(grep -E '^[a-z0-9]' <<<"$wanted" | sort)
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}
