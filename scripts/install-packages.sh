#!/usr/bin/env bash
# Installs those of the given Debian packages that are not installed yet, with
# apt-get, through sudo when not run as root. On a machine without apt-get it names
# the missing packages instead and fails, since nothing can be installed for the user.
#
#   scripts/install-packages.sh PACKAGE...
#
# Used by setup.sh, fuzz.sh and the CI's install check, so that there is one way of
# installing. Exit code 0 when every package is there afterwards, 1 otherwise.
set -euo pipefail

missing=()
for package in "$@"; do
  if command -v dpkg-query >/dev/null 2>&1 &&
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    continue
  fi
  missing+=("$package")
done
((${#missing[@]})) || exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "This machine has no apt-get. Install these (or your system's equivalents) and run again:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null 2>&1 || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
