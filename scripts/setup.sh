#!/usr/bin/env bash
# Installs what a fresh Debian or Ubuntu machine lacks to build and test Quellmar,
# then configures and builds into build/. Sourced by demo.sh and test.sh;
# QUELLMAR_BUILD_TARGETS names the targets to build (default: all of them).
set -euo pipefail

QUELLMAR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUELLMAR_BUILD="${QUELLMAR_BUILD:-$QUELLMAR_ROOT/build}"

# Debian package names; one list for building, testing, fuzzing and packaging.
QUELLMAR_PACKAGES=(
  g++ cmake make pkg-config libncurses-dev
  googletest libgtest-dev libbenchmark-dev
  tmux screen clang libclang-rt-dev clang-format strace
  nlohmann-json3-dev libsqlite3-dev
  groff-base dpkg-dev file bash-completion lintian
)
if [[ -f "$QUELLMAR_ROOT/scripts/packages.extra" ]]; then
  mapfile -t extra < <(grep -v '^#' "$QUELLMAR_ROOT/scripts/packages.extra" | tr -s ' \n' '\n' | grep .)
  QUELLMAR_PACKAGES+=("${extra[@]}")
fi

build_quellmar() {
  local targets=()
  for target in ${QUELLMAR_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
  cmake -S "$QUELLMAR_ROOT" -B "$QUELLMAR_BUILD" ${QUELLMAR_CMAKE_ARGS:-} >/dev/null
  cmake --build "$QUELLMAR_BUILD" "${targets[@]}" -j "$(nproc 2>/dev/null || echo 2)"
}

# Without apt-get nothing can be installed for the user: name what is missing.
check_tools_without_apt() {
  local missing=()
  command -v c++ >/dev/null 2>&1 || command -v g++ >/dev/null 2>&1 || missing+=("a C++20 compiler")
  command -v cmake >/dev/null 2>&1 || missing+=("CMake 3.20 or later")
  command -v pkg-config >/dev/null 2>&1 || missing+=("pkg-config")
  command -v pkg-config >/dev/null 2>&1 && ! pkg-config --exists ncursesw &&
    missing+=("ncursesw with its development files")
  command -v pkg-config >/dev/null 2>&1 && ! pkg-config --exists sqlite3 &&
    missing+=("SQLite 3 with its development files")
  command -v tmux >/dev/null 2>&1 || missing+=("tmux")
  if [[ ${#missing[@]} -gt 0 ]]; then
    echo "This machine has no apt-get, so nothing was installed. Please install:" >&2
    printf '  - %s\n' "${missing[@]}" >&2
    echo "  (and GoogleTest and Google Benchmark), then run this again." >&2
    exit 1
  fi
  echo "Note: no apt-get here; using the tools already installed (GoogleTest and" \
    "Google Benchmark must be installed too)." >&2
}

if command -v apt-get >/dev/null 2>&1 || command -v dpkg-query >/dev/null 2>&1; then
  "$QUELLMAR_ROOT/scripts/install-packages.sh" "${QUELLMAR_PACKAGES[@]}"
else
  check_tools_without_apt
fi
build_quellmar
