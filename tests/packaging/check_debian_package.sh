#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree, then checks its control data,
# its file list, and that the programs unpacked into a scratch root run.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/tarameru_*.deb)
echo "package: $(basename "$deb")"

fail() { echo "FAIL: $*" >&2; exit 1; }
field() { dpkg-deb --field "$deb" "$1"; }

[[ $(field Package) == tarameru ]] || fail "package name"
[[ $(field Version) == 1.15.0 ]] || fail "version $(field Version)"
[[ -n $(field Maintainer) ]] || fail "no maintainer"
[[ $(field Recommends) == *fonts-arkpandora* ]] || fail "fonts-arkpandora not recommended"
[[ $(field Recommends) == *fonts-lohit-deva* ]] || fail "fonts-lohit-deva (Devanagari) not recommended"
depends=$(field Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
[[ $(field Description) == *"Bhava Lagna"* ]] || fail "description"

contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/tarameru ./usr/bin/tarameru-chart ./usr/share/applications/tarameru.desktop \
            ./usr/share/metainfo/example.tarameru.Tarameru.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/tarameru.svg \
            ./usr/share/icons/hicolor/48x48/apps/tarameru.png ./usr/share/icons/hicolor/256x256/apps/tarameru.png \
            ./usr/share/doc/tarameru/copyright; do
  grep -q " $path\$" <<<"$contents" || fail "missing $path"
done

dpkg-deb -x "$deb" "$scratch/root"
"$scratch/root/usr/bin/tarameru-chart" --version | grep -q "1.15" || fail "tarameru-chart --version"
"$scratch/root/usr/bin/tarameru-chart" --name A --date 2000-01-01 --time 21:00:00 --lat 28:36N --lon 77:12E --zone 34 \
  | grep -q "Bhava Lagna    12 Can 35" || fail "tarameru-chart does not compute the chart"

# The unpacked program starts on a real X display and shows its input form.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1" & pid=$!
  for _ in $(seq 100); do
    if xwininfo -root -tree | grep -q "\"Tarameru v1.15\""; then kill $pid; wait $pid 2>/dev/null; exit 0; fi
    sleep 0.1
  done
  kill $pid 2>/dev/null; exit 1' _ "$scratch/root/usr/bin/tarameru" || fail "the unpacked program shows no input form"
echo "package checks passed"
