#!/usr/bin/env bash
# Configures and builds the presets: development, shipping, sanitize, fuzz (Build/<preset>).
set -euo pipefail

cd "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/.."

for Preset in development shipping sanitize fuzz; do
	cmake --preset "$Preset"
	cmake --build --preset "$Preset" -j"$(nproc)"
done
