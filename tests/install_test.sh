#!/usr/bin/env bash
# Installs the application into a temporary prefix and starts it from another directory: it must
# find its database under <prefix>/share/lumora. The installed look-up command then has a
# private session bus start the installed program through its service file. Arguments:
# build-dir fixture-maker
set -euo pipefail
build=$1
makefixture=$2
prefix=$(mktemp -d)
trap 'kill $pid $started 2>/dev/null || true; rm -rf "$prefix"' EXIT
pid=
started=

cmake --install "$build" --prefix "$prefix" --component app >/dev/null
service=share/dbus-1/services/org.lumoradict.Lumora.service
for file in bin/lumora bin/lumora-lookup "$service" share/applications/org.lumoradict.Lumora.desktop \
    share/metainfo/org.lumoradict.Lumora.metainfo.xml \
    share/icons/hicolor/32x32/apps/org.lumoradict.Lumora.png \
    share/icons/hicolor/256x256/apps/org.lumoradict.Lumora.png; do
    [ -e "$prefix/$file" ] || { echo "FAIL: $file not installed"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/org.lumoradict.Lumora.desktop" ||
    { echo "FAIL: the installed desktop file is not valid"; exit 1; }
grep -qx "Exec=$prefix/bin/lumora" "$prefix/$service" ||
    { echo "FAIL: the D-Bus service file does not name the installed program"; exit 1; }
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
kill "$pid"
wait "$pid" 2>/dev/null || true

# The bus finds the service file among the installation's data and starts the program for the
# command, which returns with 0 once the program holds the request.
export XDG_DATA_DIRS=$prefix/share
unset DBUS_SESSION_BUS_ADDRESS
# The program that the bus starts outlives the bus: its id is kept to end it.
dbus-run-session -- bash -c '
    "$1/bin/lumora-lookup" cat || exit 1
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.lumoradict.Lumora |
        awk "/uint32/ {print \$2}" >"$1/started"' _ "$prefix" </dev/null >/dev/null 2>&1 ||
    { echo "FAIL: the installed look-up command could not start Lumora"; exit 1; }
started=$(cat "$prefix/started")
[ -n "$started" ] && kill -0 "$started" 2>/dev/null ||
    { echo "FAIL: the bus did not start the installed program"; exit 1; }
echo "2 passed, 0 failed"
