#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. --build-only stops after building; any other
# options go to the game.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release build programs
[[ ${1:-} == --build-only ]] || exec "$root/build/skyrend" "$@"
