#!/usr/bin/env bash
# Long autoplay runs, outside the default test run:
#  1. every level, 0 to 16, flown by the invincible bot with several seeds: each must be won,
#     with enemies shot down, pickups collected and no warning but those of pieces still to come;
#  2. level 1 without god mode over ten seeds: how many of its waves the bot lives through.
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
# Warnings other than "... yet ...".
unexpected() { sed -n '/"warnings"/,/]/p' "$1" | grep '^ *"' | grep -v '"warnings"' | grep -vc 'yet'; }

failed=0
printf '%-6s %-5s %-6s %7s %7s %9s %11s %8s\n' level seed result killed spawned collected waves seconds
for level in $(seq 0 16); do
    for seed in $(seq 1 "$seeds"); do
        r="$work/l$level-s$seed.json"
        "$zuna" --headless --data-dir "$work/data-$level-$seed" --start battle --level "$level" \
            --autoplay --god --seed "$seed" --report "$r" > "$work/log" 2>&1
        result=$(field result "$r")
        killed=$(field enemiesKilled "$r")
        collected=$(field dropsCollected "$r")
        bad=$(unexpected "$r")
        printf '%-6s %-5s %-6s %7s %7s %9s %5s of %-3s %8.1f\n' "$level" "$seed" "$result" "$killed" \
            "$(field enemiesSpawned "$r")" "$collected" "$(field wavesSent "$r")" "$(field wavesInLevel "$r")" \
            "$(field seconds "$r")"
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
exit $failed
