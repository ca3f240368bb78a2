#!/bin/bash
# Attacks the server from many addresses, a minute for each kind of attack, while 127.0.0.2 makes a normal
# request each second, and fails unless every normal request is answered within 3 s:
#   keepalive  63 addresses x 64 connections that each send a whole GET every 9 s;
#   head       191 x 64 that drip a request's head, a byte every 5 to 9 s;
#   body       191 x 64 that drip a request's body in the same way.
# Takes about four minutes. Usage: crowd_check.sh [BUILD_FOLDER] [SECONDS]
. "$(dirname "$0")/../bench/budgets.sh"
. "$(dirname "$0")/common.sh"
seconds=${2:-60}

for attack in "keepalive 63" "head 191" "body 191"; do
    read -r kind addresses <<<"$attack"
    start_server "$scratch/data"
    port=${url##*:}
    port=${port%/}
    timeout $((seconds + 120)) "$build/skyrend-server-slow-clients" "$port" "$kind" "$addresses" 64 "$seconds" \
        >"$scratch/$kind"
    stop_server TERM
    read -r _ answered failed slowest median closed < <(grep '^figures' "$scratch/$kind")
    echo "$kind: $addresses x 64 connections, the server closed $closed; normal requests took $median ms (median)"
    check "$kind: normal requests answered" "$answered" '>=' 1
    check "$kind: normal requests failed" "$failed" '<=' 0
    check "$kind: slowest normal request, ms" "$slowest" '<=' 3000
done
exit $missed
