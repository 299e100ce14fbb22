#!/bin/sh
# Installs the Debian 12 packages that building, running and testing need.
# Does nothing when everything is already present.
set -e
PKGS="cmake ninja-build g++ pkg-config lld \
 qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev libgl-dev \
 qt6-translations-l10n libxlsxwriter-dev libzip-dev libfreexl-dev \
 libjpeg62-turbo-dev libgtest-dev libgmock-dev libbenchmark-dev \
 fonts-liberation2 xvfb xauth \
 php-cli chromium chromium-driver libjs-jquery node-knockout"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq || true
$SUDO apt-get install -y --no-install-recommends $missing
