#!/usr/bin/env bash
# Fails when a file of the project names a path outside the project's own tree: a clone alone
# must build, test and run. Looks at the tracked files (every file when the tree is no git
# checkout) for absolute paths into users' or machines' folders and for paths that climb out
# of the tree towards data beside it.
#   treepaths.sh SOURCE_DIR
set -euo pipefail
top="$1"
cd "$top"
# A path counts where it starts a word: "$work/home/x" is a folder of a variable, not /home.
# The brackets keep this file from matching itself.
pattern='(^|[^[:alnum:]_.$})/-])(/[w]ork/|/[h]ome/|[.][.]/[s]hared|[s]hared/testdata)'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    found="$(git ls-files -z | xargs -0 grep -nIE "$pattern" -- || true)"
else
    found="$(grep -rnIE --exclude-dir=.git --exclude-dir='build*' "$pattern" . || true)"
fi
if [ -n "$found" ]; then
    echo "FAIL: paths outside the project's tree:" >&2
    echo "$found" | cut -c1-300 >&2
    exit 1
fi
echo "treepaths: passed"
