#!/usr/bin/env bash
# scripts/install-packages.sh against stand-ins for dpkg-query, apt-get, sudo and id:
# only the missing packages are installed, through sudo unless root, and a machine
# without apt-get gets them named instead. No real package is touched.
set -euo pipefail
script="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/install-packages.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A bin directory of stand-ins that log their calls; the installed packages are
# those listed in $work/installed. Only the stand-ins and the basic tools are found.
stand_ins() { # uid, then the commands to provide
  local bin="$work/bin-$1" uid=$1 tool
  shift
  rm -rf "$bin" && mkdir "$bin"
  for tool in bash env grep cat; do ln -s "$(command -v $tool)" "$bin/$tool"; done
  printf '#!/bin/sh\necho %s\n' "$uid" >"$bin/id"
  for tool in "$@"; do
    case $tool in
      dpkg-query)
        printf '#!/bin/sh\nfor last; do :; done\ngrep -qx "$last" %s/installed && printf "install ok installed"\n' \
          "$work" >"$bin/$tool"
        ;;
      sudo) printf '#!/bin/sh\necho sudo >>%s/log\nexec "$@"\n' "$work" >"$bin/$tool" ;;
      *) printf '#!/bin/sh\necho %s "$@" >>%s/log\n' "$tool" "$work" >"$bin/$tool" ;;
    esac
  done
  chmod +x "$bin"/*
  echo "$bin"
}

run() { # bin directory, then the packages; leaves the output, the log and the code
  rm -f "$work/log"
  touch "$work/log"
  code=0
  PATH="$1" "$(command -v bash)" "$script" "${@:2}" >"$work/out" 2>&1 || code=$?
}

printf '%s\n' cmake g++ >"$work/installed"

bin=$(stand_ins 0 dpkg-query apt-get)
run "$bin" cmake g++
[[ $code -eq 0 && ! -s "$work/log" ]] || fail "all installed: code $code, calls: $(cat "$work/log")"

run "$bin" cmake tmux g++ lintian
[[ $code -eq 0 ]] || fail "as root: code $code: $(cat "$work/out")"
grep -qx 'apt-get install -y -q --no-install-recommends tmux lintian' "$work/log" ||
  fail "as root, apt-get was not asked for exactly the missing packages: $(cat "$work/log")"
grep -qx 'apt-get update -q' "$work/log" || fail "as root, no apt-get update: $(cat "$work/log")"
! grep -q sudo "$work/log" || fail "as root, sudo was used"

bin=$(stand_ins 1000 dpkg-query apt-get sudo)
run "$bin" tmux
[[ $code -eq 0 ]] || fail "as a user: code $code: $(cat "$work/out")"
[[ "$(cat "$work/log")" == $'sudo\napt-get update -q\nsudo\napt-get install -y -q --no-install-recommends tmux' ]] ||
  fail "as a user, apt-get did not run through sudo: $(cat "$work/log")"

bin=$(stand_ins 1000 dpkg-query apt-get)
run "$bin" tmux
[[ $code -eq 1 && ! -s "$work/log" ]] || fail "a user without sudo: code $code, calls: $(cat "$work/log")"
grep -q 'needs root or sudo' "$work/out" || fail "a user without sudo is not told: $(cat "$work/out")"

for tools in dpkg-query ""; do # a Debian without apt-get, and a machine without either
  bin=$(stand_ins 0 $tools)
  run "$bin" cmake tmux lintian
  [[ $code -eq 1 ]] || fail "without apt-get ($tools): code $code"
  expected=$([[ -n $tools ]] && echo 'tmux lintian' || echo 'cmake tmux lintian')
  grep -qxF "  $expected" "$work/out" || fail "without apt-get ($tools), not named: $(cat "$work/out")"
done

# One install list: a package that another script installs for itself is in
# setup.sh's list too, so that a fresh machine set up by it has everything.
root="$(dirname "$script")/.."
listed=" $(sed -n '/^QUELLMAR_PACKAGES=(/,/^)/p' "$root/scripts/setup.sh" | tr -s ' ()' '\n' |
  grep -E '^[a-z0-9][a-z0-9.+-]*$' | tr '\n' ' ')"
named=0
for file in scripts/fuzz.sh .ci/run .ci/run.d/*.sh; do
  for package in $(grep -hoE 'install-packages\.sh"?[^#;|&)]*|need\+=\([^)]*' "$root/$file" |
    sed -E 's/^(install-packages\.sh"?|need\+=\()//' | tr -s ' ()' '\n' |
    grep -E '^[a-z0-9][a-z0-9.+-]*$'); do
    named=$((named + 1))
    [[ $listed == *" $package "* ]] || fail "$file installs $package, which scripts/setup.sh does not list"
  done
done
((named > 5)) || fail "only $named packages found in the scripts that install them"

((failures == 0)) || exit 1
echo "install-packages.sh: every case passed"
