#!/bin/sh
# Makes docs/screenshots/opdracht-tekst.png and opdracht-les.png under Xvfb
# with a window manager, so that the captions show: the instruction text,
# and the first question of the lesson after a check.
# Usage: sh tools/opdrachtschermen/maakschermen.sh <build folder of the tool>
set -e
cd "$(dirname "$0")/../.."
bouw=${1:-build-schermen}
werk=$(mktemp -d)
cp tools/opdrachtschermen/opdracht.rtf "$werk/opdracht.rtf"
QT_QPA_PLATFORM=offscreen "./$bouw/opdrachtschermen" maakles "$werk/statistiek.les"
schoot() {
  uit=$1; shift
  xvfb-run -a -s "-screen 0 1366x768x24" sh -c "openbox >/dev/null 2>&1 & sleep 1; ./$bouw/opdrachtschermen toon --png $werk/scherm.png $*"
  convert "$werk/scherm.png" -crop 1130x500+30+35 +repage "$uit"
}
schoot docs/screenshots/opdracht-tekst.png "$werk/opdracht.rtf" "$werk/statistiek.les" TOONINFO L44 T8 W40 H60
schoot docs/screenshots/opdracht-les.png --vul "$werk/opdracht.rtf" "$werk/statistiek.les" TOONINFO L44 T8 W40 H60
rm -rf "$werk"
