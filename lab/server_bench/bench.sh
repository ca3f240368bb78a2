#!/bin/bash
# Measures the server with wrk on loopback and fails if a budget is missed. Usage: bench.sh [BUILD_FOLDER]
. "$(dirname "$0")/../bench/budgets.sh"
needs wrk
. "$(dirname "$0")/common.sh"

# load KIND: sets $rate, $slowest and $failures.
load() {
    read -r _ rate slowest failures < <(wrk -t1 -c16 -d5s -s "$here/load.lua" "$url" -- "$1" | grep '^figures')
}

# measure KIND LOWEST_RATE
measure() {
    load "$1"
    check "$1 requests a second" "$rate" '>=' "$2"
    check "$1 requests, 99th percentile, ms" "$slowest" '<=' 50
    check "$1 requests that failed" "$failures" '<=' 0
}

"$build/skyrend-server-seed" "$scratch/small" 1000 1000
"$build/skyrend-server-seed" "$scratch/large" 1000000 100000

start_server "$scratch/small"
load match
small_rate=$rate
stop_server TERM

start_server "$scratch/large"
measure match 2000
check "match cost, 1,000,000 against 1,000 games" "$(awk "BEGIN { printf \"%.2f\", $small_rate / $rate }")" '<=' 2
measure board 500
measure score 2000
check "peak memory, MiB" "$(awk '/^VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$server/status")" '<' 200
exit $missed
