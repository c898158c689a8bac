#!/usr/bin/env bash
# Installs the application into a temporary prefix and starts it from another directory: it must
# find its database under <prefix>/share/lumora. Arguments: build-dir fixture-maker
set -euo pipefail
build=$1
makefixture=$2
prefix=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$prefix"' EXIT
pid=

cmake --install "$build" --prefix "$prefix" --component app >/dev/null
for file in bin/lumora share/applications/org.lumoradict.Lumora.desktop \
    share/metainfo/org.lumoradict.Lumora.metainfo.xml \
    share/icons/hicolor/32x32/apps/org.lumoradict.Lumora.png \
    share/icons/hicolor/256x256/apps/org.lumoradict.Lumora.png; do
    [ -e "$prefix/$file" ] || { echo "FAIL: $file not installed"; exit 1; }
done
mkdir -p "$prefix/share/lumora"
"$makefixture" "$prefix/share/lumora/content-all.db"

cd /
unset VELLOX_DB
export QT_QPA_PLATFORM=offscreen HOME=$prefix XDG_CONFIG_HOME=$prefix/config
"$prefix/bin/lumora" &
pid=$!
# Without a database it would have shown its warning and ended with 1 by now.
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || echo "FAIL: the installed program ended with $?"
    exit 1
fi
echo "1 passed, 0 failed"
