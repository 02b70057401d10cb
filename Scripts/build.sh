#!/usr/bin/env bash
# Configures and builds the three presets: development, shipping, sanitize (Build/<preset>).
set -euo pipefail

cd "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/.."

for Preset in development shipping sanitize; do
	cmake --preset "$Preset"
	cmake --build --preset "$Preset" -j"$(nproc)"
done
