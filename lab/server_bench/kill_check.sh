#!/bin/bash
# Kills the server 50 times under load and checks that every post it answered "done" is still counted.
# Usage: kill_check.sh [BUILD_FOLDER]
. "$(dirname "$0")/common.sh"
kills=50
clients=4
confirmed=0

# Each post adds one point on the events board, so a player's points are the posts that survived.
points_of() {
    curl -sS --noproxy '*' -d "userid=$1" "${url}skyrend/leaderboardrequest_events.php" |
        sed -n "s/.*\"userid\":\"$1\"[^}]*\"finalscore\":\([0-9]*\).*/\1/p"
}

start_server "$scratch/data"
for round in $(seq $kills); do
    for client in $(seq $clients); do
        curl -s --noproxy '*' --fail-early -d "userid=$round-$client&planeid=1&finalscore=1" \
            "${url}skyrend/savegame_events.php?[1-1000000]" >"$scratch/replies-$client" &
    done
    sleep "0.$((RANDOM % 300 + 150))"
    stop_server KILL
    wait
    start_server "$scratch/data"
    for client in $(seq $clients); do
        answered=$(($(wc -c <"$scratch/replies-$client") / 4))  # the length of "done"
        stored=$(points_of "$round-$client")
        if [ "${stored:-0}" -lt "$answered" ]; then
            echo "kill $round: $answered posts were answered \"done\", but ${stored:-0} are stored" >&2
            exit 1
        fi
        confirmed=$((confirmed + answered))
    done
done
echo "$kills kills, $confirmed posts answered \"done\", none lost"
[ "$confirmed" -gt 0 ]
