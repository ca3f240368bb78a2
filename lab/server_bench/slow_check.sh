#!/bin/bash
# Holds 4,100 slow connections to the server from one address while 127.0.0.2 makes a normal request each
# second for 20 s, and fails unless every normal request is answered. Takes about half a minute.
# Usage: slow_check.sh [BUILD_FOLDER]
. "$(dirname "$0")/../bench/budgets.sh"
. "$(dirname "$0")/common.sh"

start_server "$scratch/data"
port=${url##*:}
port=${port%/}
timeout 120 "$build/skyrend-server-slow-clients" "$port" head 1 4100 20 | tee "$scratch/slow"
read -r _ answered failed slowest _ closed < <(grep '^figures' "$scratch/slow")
echo "the server closed $closed slow connections"
check "normal requests beside slow ones, answered" "$answered" '>=' 10
check "normal requests beside slow ones, failed" "$failed" '<=' 0
check "slowest normal request, ms" "$slowest" '<=' 1000
exit $missed
