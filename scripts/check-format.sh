#!/usr/bin/env bash
# Checks that every C++ file in the repository is laid out as .clang-format says, and lists those
# that are not. --fix rewrites them instead.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" >/dev/null || { echo "check-format: no $clang_format (scripts/install-deps.sh installs it)" >&2; exit 2; }

if [ "${1:-}" = --fix ]; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 -r -P"$(nproc)" -n 16 "$clang_format" -i
    exit 0
fi

# One file: prints its name when formatting would change it.
check_one='"$0" "$1" | cmp -s - "$1" || echo "$1"'
unformatted=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -r -P"$(nproc)" -n 1 sh -c "$check_one" "$clang_format" | sort)
if [ -n "$unformatted" ]; then
    echo "check-format: $(echo "$unformatted" | wc -l) files differ from .clang-format (scripts/check-format.sh --fix rewrites them):"
    echo "$unformatted" | sed 's/^/  /'
    exit 1
fi
echo "check-format: every C++ file follows .clang-format"
