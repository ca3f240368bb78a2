# Shared by the scripts that print figures beside budgets. They end with `exit $missed`.
missed=0

# needs TOOL...: ends the script with the status for "not measured" unless all are installed.
needs() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || { echo "$(basename "$0"): not measured, $tool is not installed"; exit 77; }
    done
}

# check WHAT FIGURE '<=' or '>=' BUDGET
check() {
    local verdict=ok
    awk "BEGIN { exit !($2 $3 $4) }" || { verdict=MISSED; missed=1; }
    printf '%-44s %9s   budget %s %-5s %s\n' "$1" "$2" "$3" "$4" "$verdict"
}
