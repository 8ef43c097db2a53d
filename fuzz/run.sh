#!/usr/bin/env bash
# A long fuzz session of one target: fuzz/run.sh TARGET [SECONDS] [BUILD_DIR]
# TARGET is decrypt, csv, enemy, track, barrage, settings, replay, plist, layout or armature.
# New inputs go to BUILD_DIR/fuzzers/corpus/TARGET, crashes to BUILD_DIR/fuzzers/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh decrypt|csv|enemy|track|barrage|settings|replay|plist|layout|armature [seconds] [build dir]}
seconds=${2:-3600}
build=${3:-build}
case "$target" in
  decrypt) seeds="$build/Resources/csv $build/Resources/level_config" ;;
  csv) seeds=assets/data/csv ;;
  enemy|track|barrage) seeds=assets/data/level_config ;;
  settings|replay) seeds=fuzz/seeds/$target ;;
  plist) seeds="$build/generated/particla $build/generated/ammo"; limits=-max_len=65536 ;;
  layout) seeds=assets/data/ccsRes ;;
  armature) seeds=$build/generated/plane/armat; limits=-max_len=65536 ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac
mkdir -p "$build/fuzzers/corpus/$target" "$build/fuzzers/artifacts"
# shellcheck disable=SC2086
exec "$build/fuzzers/fuzz_$target" -max_total_time="$seconds" -timeout=10 ${limits:-} \
  -artifact_prefix="$build/fuzzers/artifacts/" "$build/fuzzers/corpus/$target" $seeds
