#!/usr/bin/env bash
# Long autoplay runs, outside the default test run:
#  1. every level, 0 to 16, flown by the invincible bot with several seeds: each must be won,
#     with enemies shot down, pickups collected and no warning;
#  2. level 1 without god mode over ten seeds: how many of its waves the bot lives through;
#  3. every level and role without god mode, with the weapon upgrade a player has bought by that
#     stage of the game: how long it lasts, how many of its planes are shot down, how many player
#     planes are lost and its stars (a report, no check), as a table and as a dashboard chart.
# Usage: scripts/soak.sh [SEEDS_PER_LEVEL (default 3)] [BUILD_DIR (default build)]
# The dashboard (soak-dashboard.svg, and .png with rsvg-convert) and its runs (soak-runs.csv) go
# into SOAK_OUT (default: the build folder); SOAK_JOBS runs (default 4) fly at once.
set -u
seeds=${1:-3}
build=${2:-build}
out=${SOAK_OUT:-$build}
jobs=${SOAK_JOBS:-4}
mkdir -p "$out"
zuna="$build/desktop/zuna"
[ -x "$zuna" ] || { echo "no $zuna: build first" >&2; exit 2; }
work=$(mktemp -d /tmp/zuna-soak-XXXXXX)
trap 'rm -rf "$work"' EXIT

# One value of the report: field name, file.
field() { grep -m1 "\"$1\":" "$2" | sed -e 's/^[^:]*: *//' -e 's/[",]//g'; }
# killed / spawned, or - when nothing was spawned.
ratio() { awk -v k="${1:-0}" -v s="${2:-0}" 'BEGIN { if (s > 0) printf "%.2f", k / s; else printf "-" }'; }
# The warnings a run logged.
unexpected() { sed -n '/"warnings"/,/]/p' "$1" | grep '^ *"' | grep -vc '"warnings"'; }

failed=0
printf '%-6s %-5s %-6s %7s %7s %5s %9s %11s %8s\n' level seed result killed spawned ratio collected waves seconds
for level in $(seq 0 16); do
    for seed in $(seq 1 "$seeds"); do
        r="$work/l$level-s$seed.json"
        "$zuna" --headless --data-dir "$work/data-$level-$seed" --start battle --level "$level" \
            --autoplay --god --seed "$seed" --report "$r" > "$work/log" 2>&1
        result=$(field result "$r")
        killed=$(field enemiesKilled "$r")
        spawned=$(field enemiesSpawned "$r")
        collected=$(field dropsCollected "$r")
        bad=$(unexpected "$r")
        printf '%-6s %-5s %-6s %7s %7s %5s %9s %5s of %-3s %8.1f\n' "$level" "$seed" "$result" "$killed" \
            "$spawned" "$(ratio "$killed" "$spawned")" "$collected" "$(field wavesSent "$r")" \
            "$(field wavesInLevel "$r")" "$(field seconds "$r")"
        if [ "$result" != won ] || [ "${killed:-0}" -le 0 ] || [ "${collected:-0}" -le 0 ] || [ "$bad" -ne 0 ]; then
            echo "  FAILED (unexpected warnings: $bad; log in $r)"
            cp "$r" "/tmp/zuna-soak-failed-l$level-s$seed.json"
            failed=1
        fi
    done
done

echo
echo "level 1 without god mode:"
total=0
for seed in $(seq 1 10); do
    r="$work/mortal-$seed.json"
    "$zuna" --headless --data-dir "$work/mortal-data-$seed" --start battle --level 1 --autoplay \
        --seed "$seed" --report "$r" > "$work/log" 2>&1
    result=$(field result "$r")
    sent=$(field wavesSent "$r")
    all=$(field wavesInLevel "$r")
    # A lost level ends during the wave that took the last life.
    survived=$sent
    [ "$result" = won ] || survived=$((sent > 0 ? sent - 1 : 0))
    total=$((total + survived * 100 / (all > 0 ? all : 1)))
    printf 'seed %-3s %-5s survived %3s of %3s waves\n' "$seed" "$result" "$survived" "$all"
done
echo "average: $((total / 10)) % of the waves"
[ $((total / 10)) -gt 50 ] || failed=1

# The weapon upgrade (0 to 3) a player has bought by a level: the first from the starting gold,
# the second a few levels on, the dearest one late in the game.
weapon_grade() {
    if [ "$1" -le 2 ]; then echo 0; elif [ "$1" -le 6 ]; then echo 1; elif [ "$1" -le 11 ]; then echo 2; else echo 3; fi
}

echo
echo "every level and role without god mode, with the weapon upgrade of that stage of the game:"
upgrades=1
command -v sqlite3 > /dev/null || { upgrades=0; echo "  (without upgrades: writing them into the saved game needs the sqlite3 program)"; }
# One run: level, role, seed; its numbers go to a line of CSV of its own.
fair_run() {
    local level=$1 role=$2 seed=$3
    local data="$work/fair-data-$level-$role-$seed" r="$work/fair-$level-$role-$seed.json"
    if [ "$upgrades" = 1 ]; then
        # A first short battle makes the saved game; the upgrade is then written into it.
        "$zuna" --headless --data-dir "$data" --start battle --level 1 --frames 2 > /dev/null 2>&1
        sqlite3 "$data/zuna.db" "UPDATE gradeInfo_Table SET grade = $(weapon_grade "$level") WHERE type = 1"
    fi
    "$zuna" --headless --data-dir "$data" --start battle --level "$level" --role "$role" --autoplay \
        --seed "$seed" --report "$r" > /dev/null 2>&1
    echo "$level,$role,$seed,$(field result "$r"),$(field seconds "$r"),$(field enemiesKilled "$r"),$(field enemiesSpawned "$r"),$(field planesLost "$r"),$(field stars "$r"),$(field wavesSent "$r"),$(field wavesInLevel "$r")" \
        > "$work/fair-$level-$role-$seed.csv"
}
export -f fair_run field weapon_grade
export zuna work upgrades
for level in $(seq 0 16); do
    for role in 1 2 3; do
        for seed in $(seq 1 "$seeds"); do echo "$level $role $seed"; done
    done
done | xargs -P "$jobs" -n 3 bash -c 'fair_run "$0" "$1" "$2"'

runs="$out/soak-runs.csv"
echo "level,role,seed,result,seconds,killed,spawned,lost,stars,waves,wavesInLevel" > "$runs"
printf '%-6s %-5s %-5s %-6s %-6s %8s %7s %7s %7s %5s %5s %5s %11s\n' level role seed grade result seconds \
    minutes killed spawned ratio lost stars waves
for level in $(seq 0 16); do
    for role in 1 2 3; do
        for seed in $(seq 1 "$seeds"); do
            line=$(cat "$work/fair-$level-$role-$seed.csv" 2> /dev/null)
            [ -n "$line" ] || { echo "  no report of level $level, role $role, seed $seed"; failed=1; continue; }
            echo "$line" >> "$runs"
            IFS=, read -r _ _ _ result seconds killed spawned lost stars sent all <<< "$line"
            printf '%-6s %-5s %-5s %-6s %-6s %8.1f %7s %7s %7s %5s %5s %5s %5s of %-3s\n' "$level" "$role" "$seed" \
                "$([ "$upgrades" = 1 ] && weapon_grade "$level" || echo 0)" "$result" "${seconds:-0}" \
                "$(awk -v s="${seconds:-0}" 'BEGIN { printf "%.1f", s / 60 }')" "$killed" "$spawned" \
                "$(ratio "$killed" "$spawned")" "$lost" "$stars" "$sent" "$all"
        done
    done
done

# The same runs at a glance: a rising curve, or a level out of line, shows.
dashboard="$out/soak-dashboard.svg"
if python3 "$(dirname "$0")/soak_dashboard.py" "$runs" "$dashboard"; then
    echo "dashboard: $dashboard (runs: $runs)"
    if command -v rsvg-convert > /dev/null && rsvg-convert "$dashboard" -o "${dashboard%.svg}.png"; then
        echo "           ${dashboard%.svg}.png"
    fi
else
    echo "  the dashboard cannot be drawn"
    failed=1
fi
exit $failed
