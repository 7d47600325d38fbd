#!/usr/bin/env bash
# Renders the hand-drawn SVG icon into the PNG sizes of the hicolor theme.
# The PNGs are committed; run this again after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
svg=org.quorvel.Quorvel.svg
for taille in 16 22 24 32 48 64 128 256; do
    mkdir -p "${taille}x${taille}"
    sortie="${taille}x${taille}/org.quorvel.Quorvel.png"
    if command -v rsvg-convert >/dev/null; then
        rsvg-convert -w "$taille" -h "$taille" "$svg" -o "$sortie"
    else
        /usr/bin/convert -background none -density 384 "$svg" -resize "${taille}x${taille}" "$sortie"
    fi
done
