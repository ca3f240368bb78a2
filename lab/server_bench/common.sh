# Shared by the server's checks: a scratch folder, and a server on a free loopback port.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
build=${1:-$here/../../build}
scratch=$(mktemp -d)
server=
trap '[ -z "$server" ] || stop_server TERM; rm -rf "$scratch"' EXIT

# start_server FOLDER: sets $server and $url.
start_server() {
    : >"$scratch/log"
    "$build/skyrend-server" --listen 127.0.0.1:0 --data-dir "$1" --country DE >>"$scratch/log" &
    server=$!
    for _ in $(seq 200); do
        url=$(sed -n 's/^listening on //p' "$scratch/log")
        [ -z "$url" ] || return 0
        sleep 0.05
    done
    echo "the server did not start" >&2
    exit 1
}

# stop_server SIGNAL
stop_server() {
    kill "-$1" "$server"
    wait "$server" 2>/dev/null || true
    server=
}
