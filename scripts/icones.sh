#!/bin/sh
# Renders the window icon's sizes from the packaged drawing. The program shows these at start, so
# that its first window needs neither the SVG module nor its icon plug-in; run again after a
# change of packaging/vyr-did.svg (needs rsvg-convert, package librsvg2-bin).
set -e
cd "$(dirname "$0")/.."
for n in 16 32 48 64; do
    rsvg-convert -w "$n" -h "$n" packaging/vyr-did.svg -o "resources/icone/vyr-did-$n.png"
done
