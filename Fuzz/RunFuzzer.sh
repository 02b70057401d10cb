#!/usr/bin/env bash
# Runs a fuzz target for a fixed number of inputs, starting from its seed corpus, with a fixed
# random seed. What the run finds worth keeping goes to a scratch folder, never to the seeds;
# an input that crashes it goes to the findings folder, to be added to the seeds once mended.
#
#   RunFuzzer.sh <target> <seed corpus folder> <runs> <findings folder>
set -euo pipefail

readonly Target="$1" Seeds="$2" Runs="$3" Findings="$4"
mkdir -p "$Findings"
Scratch="$(mktemp -d)"
trap 'rm -rf "$Scratch"' EXIT

cd "$Scratch"
"$Target" -runs="$Runs" -seed=1 -max_len=4096 -print_final_stats=1 -artifact_prefix="$Findings/" "$Scratch" "$Seeds"
