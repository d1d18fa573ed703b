#!/usr/bin/env bash
# Stages `cmake --install` of a build into a temporary folder, the way the package lays it out
# under /usr, and checks that every file lands where the desktop and the program look for it and
# that the desktop entry and the metainfo file pass their validators. Then builds the .deb and
# checks that it holds the same files, depends on the libraries the program links and passes
# lintian without an error or a warning; the manual page renders and the installed program
# tells its version.
# Usage: check_install.sh CMAKE CPACK BUILD_DIR APP_ID BINDIR DATADIR HELPDIR MANDIR VERSION
set -euo pipefail
cmake=$1 cpack=$2 build=$3 id=$4 bindir=$5 datadir=$6 helpdir=$7 mandir=$8 version=$9

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" "$cmake" --install "$build" --prefix /usr >/dev/null
usr=$stage/usr
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

icons=$datadir/icons/hicolor
expected=(
  "$bindir/tovelstyle"
  "$helpdir/TovelStyle.html"
  "$datadir/applications/$id.desktop"
  "$datadir/metainfo/$id.metainfo.xml"
  "$icons/scalable/apps/$id.svg"
  "$datadir/doc/tovelstyle/copyright"
  "$datadir/doc/tovelstyle/changelog.gz"
  "$mandir/man1/tovelstyle.1.gz"
)
sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
  expected+=("$icons/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
  [ -s "$usr/$file" ] || fail "not installed: $file"
done
[ -x "$usr/$bindir/tovelstyle" ] || fail "not executable: $bindir/tovelstyle"
for size in "${sizes[@]}"; do
  png=$usr/$icons/${size}x$size/apps/$id.png
  [ -e "$png" ] || continue
  file -b "$png" | grep -q "^PNG image data, $size x $size," ||
    fail "not a $size x $size PNG: $(file -b "$png")"
done

entry=$usr/$datadir/applications/$id.desktop
if [ -e "$entry" ]; then
  desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
  # The menu's command starts the installed program on the chosen file, and the entry's icon
  # is the one installed in the theme.
  command=$(sed -n 's/^Exec=//p' "$entry")
  [ -x "$usr/$bindir/${command%% *}" ] || fail "Exec names a program not in $bindir: $command"
  [ "${command#* }" = "%f" ] || fail "Exec does not take one file: $command"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -e "$usr/$icons/scalable/apps/$icon.svg" ] || fail "Icon is not in the theme: $icon"
  grep -qx "MimeType=text/css;text/html;" "$entry" || fail "MimeType is not text/css;text/html;"
fi
metainfo=$usr/$datadir/metainfo/$id.metainfo.xml
if [ -e "$metainfo" ]; then
  # --no-net: the screenshot and home page are on the maker's site, not checked from here.
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate: $metainfo"
  # The tree check also finds the desktop entry the metainfo file names as its launcher.
  appstreamcli validate-tree --no-net "$stage" || fail "appstreamcli validate-tree"
fi

# The manual page renders without a warning from the formatter.
manpage=$usr/$mandir/man1/tovelstyle.1.gz
if [ -e "$manpage" ]; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null) ||
    fail "man -l $manpage failed"
  [ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manpage" 2>/dev/null | grep -q "^NAME" || fail "the manual page does not render"
fi
# The installed program tells its version without a display.
if [ -x "$usr/$bindir/tovelstyle" ]; then
  told=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/$bindir/tovelstyle" --version) ||
    fail "tovelstyle --version failed"
  [ "$told" = "TovelStyle $version" ] || fail "tovelstyle --version printed: $told"
fi

# The package: what the install holds, and dependencies dpkg-shlibdeps read from the program.
(cd "$build" && "$cpack" -G DEB -B "$stage/package" >/dev/null) || fail "cpack -G DEB"
packages=("$stage"/package/tovelstyle_*.deb)
if [ -f "${packages[0]}" ]; then
  packaged=$(dpkg-deb -c "${packages[0]}" | awk '$1 !~ /^d/ { sub("^[.]/", "", $6); print $6 }' | sort)
  installed=$(cd "$stage" && find usr -type f | sort)
  [ "$packaged" = "$installed" ] ||
    fail "the package holds other files than the install:"$'\n'"$(diff <(echo "$installed") <(echo "$packaged"))"
  depends=$(dpkg-deb -f "${packages[0]}" Depends)
  for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6webenginewidgets6 fonts-wine; do
    grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "the package does not depend on $library: $depends"
  done
  # Debian's policy checks: any error or warning fails (the notes and the package's own
  # overrides with their reasons do not).
  if ! tags=$(lintian --fail-on error,warning "${packages[0]}" 2>&1); then
    fail "lintian found errors or warnings:"$'\n'"$tags"
  fi
else
  fail "no package made"
fi

if [ "$failed" -ne 0 ]; then
  echo "Installed files:"
  (cd "$stage" && find usr -type f | sort)
  exit 1
fi
echo "Install: ${#expected[@]} files in place, desktop entry and metainfo valid, manual page renders, package matches and is lintian-clean"
