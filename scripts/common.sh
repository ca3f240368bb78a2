# Shared by play.sh, test.sh and .ci/run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [all]: installs what is missing of packages.txt; without "all", not the tools of CI.
install_packages() {
    local end='/^# Continuous integration/' package missing=() sudo=()
    [[ ${1:-} == all ]] && end='$'
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself if the build fails." >&2
        return
    fi
    for package in $(sed -n "1,${end}p" "$root/packages.txt" | grep -v '^#'); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo: install these as root, then try again." >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# As many compilers as there are processors, if the memory holds them.
build_jobs() {
    awk -v processors="$(nproc)" '/^MemTotal/ {
        fit = int($2 / 800000); print (fit < 1 ? 1 : fit < processors ? fit : processors) }' /proc/meminfo
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    ninja -C "$folder" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" "$@"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    local folder=$root/$1
    shift
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 600 "$@"
}
