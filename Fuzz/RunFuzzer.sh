#!/usr/bin/env bash
# Runs a fuzz target for a fixed number of inputs, starting from its seed corpus, with a fixed
# random seed. What the run finds worth keeping goes to a scratch folder, never to the seeds.
#
#   RunFuzzer.sh <target> <seed corpus folder> <runs>
set -euo pipefail

readonly Target="$1" Seeds="$2" Runs="$3"
Scratch="$(mktemp -d)"
trap 'rm -rf "$Scratch"' EXIT

cd "$Scratch"
"$Target" -runs="$Runs" -seed=1 -max_len=4096 -print_final_stats=1 "$Scratch" "$Seeds"
