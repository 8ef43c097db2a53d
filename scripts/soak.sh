#!/usr/bin/env bash
# Long autoplay runs, outside the default test run:
#  1. every level, 0 to 16, flown by the invincible bot with several seeds: each must be won,
#     with enemies shot down, pickups collected and no warning but those of pieces still to come;
#  2. level 1 without god mode over ten seeds: how many of its waves the bot lives through;
#  3. every level without god mode, with the weapon upgrade a player has bought by that stage of
#     the game: how long it lasts and how many of its planes are shot down (a report, no check).
# Usage: scripts/soak.sh [SEEDS_PER_LEVEL (default 3)] [BUILD_DIR (default build)]
set -u
seeds=${1:-3}
build=${2:-build}
zuna="$build/desktop/zuna"
[ -x "$zuna" ] || { echo "no $zuna: build first" >&2; exit 2; }
work=$(mktemp -d /tmp/zuna-soak-XXXXXX)
trap 'rm -rf "$work"' EXIT

# One value of the report: field name, file.
field() { grep -m1 "\"$1\":" "$2" | sed -e 's/^[^:]*: *//' -e 's/[",]//g'; }
# killed / spawned, or - when nothing was spawned.
ratio() { awk -v k="${1:-0}" -v s="${2:-0}" 'BEGIN { if (s > 0) printf "%.2f", k / s; else printf "-" }'; }
# Warnings other than "... yet ...".
unexpected() { sed -n '/"warnings"/,/]/p' "$1" | grep '^ *"' | grep -v '"warnings"' | grep -vc 'yet'; }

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
echo "every level without god mode, with the weapon upgrade of that stage of the game:"
if command -v sqlite3 > /dev/null; then
    printf '%-6s %-5s %-6s %-6s %8s %7s %7s %7s %5s %11s\n' level seed grade result seconds minutes killed \
        spawned ratio waves
    for level in $(seq 0 16); do
        grade=$(weapon_grade "$level")
        for seed in $(seq 1 "$seeds"); do
            data="$work/fair-data-$level-$seed"
            r="$work/fair-$level-$seed.json"
            # A first short battle makes the saved game; the upgrade is then written into it.
            "$zuna" --headless --data-dir "$data" --start battle --level 1 --frames 2 > "$work/log" 2>&1
            sqlite3 "$data/zuna.db" "UPDATE gradeInfo_Table SET grade = $grade WHERE type = 1"
            "$zuna" --headless --data-dir "$data" --start battle --level "$level" --autoplay --seed "$seed" \
                --report "$r" > "$work/log" 2>&1
            killed=$(field enemiesKilled "$r")
            spawned=$(field enemiesSpawned "$r")
            seconds=$(field seconds "$r")
            printf '%-6s %-5s %-6s %-6s %8.1f %7s %7s %7s %5s %5s of %-3s\n' "$level" "$seed" "$grade" \
                "$(field result "$r")" "$seconds" "$(awk -v s="$seconds" 'BEGIN { printf "%.1f", s / 60 }')" \
                "$killed" "$spawned" "$(ratio "$killed" "$spawned")" "$(field wavesSent "$r")" \
                "$(field wavesInLevel "$r")"
        done
    done
    echo "(the bosses are not in the game yet: a level's length leaves out its boss fight)"
else
    echo "  skipped: writing the upgrade into the saved game needs the sqlite3 program"
fi
exit $failed
