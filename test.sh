#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, which need no display or sound device.
# Options go to ctest: ./test.sh -R Hangar
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release build
run_tests build "$@"
