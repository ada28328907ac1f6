#!/usr/bin/env bash
# Installing like any tool: `cmake --install` into a temporary prefix, the installed
# programs, manual pages and bash completion, and the Debian package.
#   install.sh                  fresh Release build, everything, the package included
#   install.sh --quick BUILD    an existing build tree, without the package (ctest)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

quick=0
build="$root/build-install"
if [[ ${1:-} == --quick ]]; then
  quick=1
  build="$(cd "$2" && pwd)"
fi

work="$(mktemp -d)"
socket="quellmar-install-$$"
cleanup() {
  tmux -f /dev/null -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ((!quick)); then
  # The tools this check needs, as scripts/setup.sh lists them.
  "$root/scripts/install-packages.sh" groff-base dpkg-dev file bash-completion tmux lintian
  # Tests and benchmarks are built too, so that the check below sees that none
  # of them is installed; warnings are errors here too, since the optimiser and
  # the fortified calls give the compiler warnings that a Debug build never shows.
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUELLMAR_WERROR=ON >/dev/null
  cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
fi

programs=(quellmar quellmar-export quellmar-diff)
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"

# The files the README links to (relative links, without their anchors), which
# are installed beside it.
readme_links() {
  grep -oE '\]\([^)#:]+(#[^)]*)?\)' "$root/README.md" | sed -E 's/^\]\(//; s/[#)].*//' | sort -u
}

# The exact list of files a prefix receives, relative to it.
expected_files() {
  local program
  for program in "${programs[@]}"; do
    echo "bin/$program"
    echo "share/man/man1/$program.1"
    echo "share/bash-completion/completions/$program"
  done
  echo "share/doc/quellmar/README.md"
  readme_links | sed 's|^|share/doc/quellmar/|'
}

echo "-- cmake --install into a temporary prefix"
prefix="$work/prefix with space"
cmake --install "$build" --prefix "$prefix" >/dev/null
diff <(expected_files | sort) <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
  fail "the prefix holds other files than the programs, pages, completions, README and the files it links to"
for linked in $(readme_links); do
  cmp -s "$root/$linked" "$prefix/share/doc/quellmar/$linked" ||
    fail "the installed README links to $linked, which is not installed beside it as in the source tree"
done

echo "-- the installed programs run from the prefix, away from the source tree"
declare -A usage_line=(
  [quellmar]='Usage: quellmar [--since <old-rst>] <rst-file> [<xyplan.dat>|ignore]'
  [quellmar-export]='Usage: quellmar-export <rst-file> [<xyplan.dat>|ignore] [--csv SECTION]'
  [quellmar-diff]='Usage: quellmar-diff <old-rst> <new-rst> [<xyplan.dat>|ignore] [--json] [--all]'
)
mkdir "$work/elsewhere"
for program in "${programs[@]}"; do
  if ! (cd "$work/elsewhere" && "$prefix/bin/$program" '-?' \
    </dev/null >"$work/$program.out" 2>"$work/$program.err"); then
    fail "$program -? did not end with exit code 0"
  fi
  grep -qxF "${usage_line[$program]}" "$work/$program.out" || fail "$program -? wrote no usage line"
  [[ ! -s "$work/$program.err" ]] || fail "$program -? wrote to standard error: $(cat "$work/$program.err")"
done

# On a terminal (utf8) and on groff's default device (PostScript, for printing),
# which lacks many glyphs a terminal has: every special character must be one both
# devices have.
groff_devices=(-Tutf8 "")
echo "-- the manual pages render without a warning"
if command -v groff >/dev/null; then
  for program in "${programs[@]}"; do
    page="$prefix/share/man/man1/$program.1"
    for device in "${groff_devices[@]}"; do
      warnings="$(groff -man -ww -z $device "$page" 2>&1)" || fail "groff ${device:-(default device)} failed on $program.1"
      [[ -z "$warnings" ]] || fail "$program.1 (${device:-default device}): $warnings"
    done
    grep -qF "${program//-/\\-} \\- " "$page" || fail "$program.1 is not the page of $program"
    grep -q "^\.TH .* \"Quellmar $version\" " "$page" || fail "$program.1 is not the page of version $version"
  done
else
  echo "note: no groff here, the pages are not rendered"
fi

echo "-- bash completion"
# Each case: the words on the line, the last one being completed, then "=>" and
# the replies expected, sorted. A directory of made-up game files to complete in:
# the turn file is completed from the .rst files, whatever their case, and the
# directories, from every file only when none of those match.
mkdir "$work/game" && cd "$work/game"
touch -- turn3.rst igloo.dat "my turn.rst" -a PLAYER5.RST Turn4.Rst notes.txt
mkdir saved && touch saved/old.rst saved/readme.txt
turn_files='PLAYER5.RST Turn4.Rst my\ turn.rst saved turn3.rst'
every_file='-a PLAYER5.RST Turn4.Rst igloo.dat my\ turn.rst notes.txt saved turn3.rst'
completion_cases=(
  "quellmar '' => $turn_files"
  "quellmar t => turn3.rst"
  "quellmar T => Turn4.Rst"
  "quellmar P => PLAYER5.RST"
  "quellmar s => saved"
  "quellmar saved/ => saved/old.rst"
  "quellmar i => igloo.dat"
  "quellmar n => notes.txt"
  "quellmar saved/r => saved/readme.txt"
  "quellmar x =>"
  "quellmar - => -? --help -h --version --since --history"
  "quellmar --s => --since"
  "quellmar --h => --help --history"
  "quellmar --history '' => $every_file"
  "quellmar --history igloo.dat T => Turn4.Rst"
  "quellmar --history igloo.dat - => -a"
  "quellmar --history=igloo.dat --since '' => $turn_files"
  "quellmar --since turn3.rst --history i => igloo.dat"
  "quellmar --since '' => $turn_files"
  "quellmar --since turn3.rst T => Turn4.Rst"
  "quellmar --since turn3.rst - => -a"
  "quellmar --since turn3.rst Turn4.Rst ig => igloo.dat ignore"
  "quellmar --since turn3.rst Turn4.Rst ignore '' =>"
  "quellmar --since=turn3.rst T => Turn4.Rst"
  "quellmar --since=turn3.rst Turn4.Rst ig => igloo.dat ignore"
  "quellmar --v => --version"
  "quellmar turn3.rst '' => $every_file ignore"
  "quellmar turn3.rst ig => igloo.dat ignore"
  "quellmar turn3.rst ignore '' =>"
  "quellmar -? '' =>"
  "quellmar --help '' =>"
  "quellmar --version '' =>"
  "quellmar-export '' => $turn_files"
  "quellmar-export i => igloo.dat"
  "quellmar-export - => --csv --sqlite -? --help -h --version"
  "quellmar-export turn3.rst ig => igloo.dat ignore"
  "quellmar-export turn3.rst '' => $every_file ignore"
  "quellmar-export turn3.rst - => --csv --sqlite"
  "quellmar-export turn3.rst ignore '' => --csv --sqlite"
  "quellmar-export turn3.rst --csv '' => combat messages planets scores ships starbases targets"
  "quellmar-export turn3.rst --csv m => messages"
  "quellmar-export turn3.rst ignore --csv s => scores ships starbases"
  "quellmar-export --csv ships '' => $turn_files"
  "quellmar-export --csv ships n => notes.txt"
  "quellmar-export --csv ships turn3.rst '' => $every_file ignore"
  "quellmar-export turn3.rst ignore --csv ships '' =>"
  "quellmar-export turn3.rst --csv ships - => --csv-raw"
  "quellmar-export --csv-raw --csv ships '' => $turn_files"
  "quellmar-export turn3.rst --csv ships --csv-raw - =>"
  "quellmar-export --sqlite n => notes.txt"
  "quellmar-export --sqlite game.db '' => $turn_files"
  "quellmar-export --sqlite game.db turn3.rst - =>"
  "quellmar-export turn3.rst --csv ships --s =>"
  "quellmar-export -? '' =>"
  "quellmar-export -h '' =>"
  "quellmar-export --version '' =>"
  "quellmar-diff '' => $turn_files"
  "quellmar-diff t => turn3.rst"
  "quellmar-diff turn3.rst '' => $turn_files"
  "quellmar-diff turn3.rst T => Turn4.Rst"
  "quellmar-diff turn3.rst n => notes.txt"
  "quellmar-diff turn3.rst Turn4.Rst '' => $every_file ignore"
  "quellmar-diff turn3.rst Turn4.Rst ig => igloo.dat ignore"
  "quellmar-diff turn3.rst Turn4.Rst ignore '' => --json --all"
  "quellmar-diff - => --json --all -? --help -h --version"
  "quellmar-diff turn3.rst - => --json --all"
  "quellmar-diff turn3.rst --all - => --json"
  "quellmar-diff --json '' => $turn_files"
  "quellmar-diff --json turn3.rst Turn4.Rst '' => $every_file ignore"
  "quellmar-diff turn3.rst --json Turn4.Rst ignore '' => --all"
  "quellmar-diff turn3.rst --json --all Turn4.Rst ignore '' =>"
  "quellmar-diff --all turn3.rst Turn4.Rst ig => igloo.dat ignore"
  "quellmar-diff -? '' =>"
  "quellmar-diff --version '' =>"
)
for case in "${completion_cases[@]}"; do
  line="${case% =>*}"
  expected="${case#*=>}"
  set -f # "-?" is a pattern that would match the file -a
  eval "words=($line)"
  eval "wanted=($expected)"
  set +f
  got="$(bash --norc --noprofile -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    function=$(complete -p "$1" | sed -E "s/.*-F ([^ ]+) .*/\1/")
    "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort' \
    completion "$prefix/share/bash-completion/completions/quellmar" "${words[@]}")"
  want="$(printf '%s\n' "${wanted[@]}" | sort)"
  [[ "$got" == "$want" ]] || fail "completion of [$line]: got [${got//$'\n'/|}], expected [${want//$'\n'/|}]"
done
for program in "${programs[@]}"; do
  bash --norc --noprofile -c 'source "$1" && complete -p "$2" >/dev/null' completion \
    "$prefix/share/bash-completion/completions/$program" "$program" ||
    fail "the installed completion file $program sets up no completion for $program"
done

# Readline itself, in a real terminal, with the completion loaded the way a
# player's shell loads it: bash-completion finds each program's own file under
# ~/.local on first use. A name with a blank comes back quoted, also after an
# opening quote; a section name is completed whole; a directory ends in a slash.
if command -v tmux >/dev/null; then
  tmux_() { tmux -f /dev/null -L "$socket" "$@"; }
  # Polls the screen until its text holds the wanted line.
  await_line() {
    local tries
    for ((tries = 0; tries < 200; tries++)); do
      tmux_ capture-pane -p | grep -qF -- "$1" && return 0
      sleep 0.05
    done
    fail "completion in a terminal: no line [$1] in: $(tmux_ capture-pane -p | grep .)"
  }
  home="$work/home"
  cmake --install "$build" --prefix "$home/.local" >/dev/null
  loader=/usr/share/bash-completion/bash_completion
  if [[ -f $loader ]]; then
    setup="source $loader"
  else
    echo "note: no bash-completion here, the completion file is sourced by hand"
    setup="source ~/.local/share/bash-completion/completions/quellmar"
  fi
  tmux_ new-session -d -x 80 -y 25 -c "$work/game" \
    env -i HOME="$home" HISTFILE=/dev/null TERM=screen PATH="$home/.local/bin:/usr/bin:/bin" \
    PS1='$ ' bash --norc --noprofile
  tmux_ send-keys "$setup" Enter
  tmux_ send-keys 'quellmar-export turn3.rst --csv sh' Tab
  await_line 'quellmar-export turn3.rst --csv ships'
  tmux_ send-keys C-u 'quellmar-diff turn3.rst Turn4.Rst --js' Tab
  await_line 'quellmar-diff turn3.rst Turn4.Rst --json'
  tmux_ send-keys C-u 'quellmar my' Tab
  await_line 'quellmar my\ turn.rst'
  tmux_ send-keys C-u 'quellmar turn3.rst "my t' Tab
  await_line 'quellmar turn3.rst "my turn.rst"'
  # A directory gets its slash, and inside it the one .rst file is the answer.
  tmux_ send-keys C-u 'quellmar sa' Tab
  await_line 'quellmar saved/'
  tmux_ send-keys Tab
  await_line 'quellmar saved/old.rst'
else
  echo "note: no tmux here, completion is not tried in a terminal"
fi
cd "$root"

if ((!quick)); then
  echo "-- the Debian package"
  (cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
  deb=("$work"/package/quellmar_*.deb)
  [[ -f "${deb[0]}" ]] || fail "cpack made no package"
  if [[ -f "${deb[0]}" ]]; then
    diff <({ expected_files && echo share/doc/quellmar/changelog.gz && echo share/lintian/overrides/quellmar; } |
      sed 's|^|usr/|; s|^\(usr/share/man/man1/.*\.1\)$|\1.gz|' | sort) \
      <(dpkg-deb --contents "${deb[0]}" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort) ||
      fail "the package holds other files than the programs, pages, completions, README, changelog and lintian overrides"
    # Debian's own checks. The copyright file waits for the licence, which is not
    # chosen yet; every other error or warning fails, and so does a missing hardening
    # flag, which lintian reports as a note only.
    if command -v lintian >/dev/null; then
      lintian --fail-on none --display-info --tag-display-limit 0 "${deb[0]}" >"$work/lintian.txt" 2>&1 ||
        fail "lintian did not run: $(cat "$work/lintian.txt")"
      complaints="$(grep -E '^[EW]: |^I: [^ ]+: hardening-' "$work/lintian.txt" |
        grep -vE '^E: [^ ]+: no-copyright-file$' || true)"
      [[ -z "$complaints" ]] || fail "lintian: $complaints"
      grep -E '^[IN]: ' "$work/lintian.txt" || true
    else
      fail "no lintian here to check the package"
    fi
    depends="$(dpkg-deb --field "${deb[0]}" Depends)"
    grep -q 'libncursesw6' <<<"$depends" || fail "the package does not depend on libncursesw6: $depends"
    dpkg-deb -x "${deb[0]}" "$work/unpacked"
    zcat "$work/unpacked/usr/share/doc/quellmar/changelog.gz" | head -n 1 |
      grep -q "^quellmar ($version) " || fail "the changelog's latest entry is not for version $version"
    for program in "${programs[@]}"; do
      (cd "$work/elsewhere" && "$work/unpacked/usr/bin/$program" '-?' </dev/null >/dev/null) ||
        fail "the packaged $program -? did not end with exit code 0"
      for device in "${groff_devices[@]}"; do
        warnings="$(zcat "$work/unpacked/usr/share/man/man1/$program.1.gz" | groff -man -ww -z $device 2>&1)"
        [[ -z "$warnings" ]] || fail "the packaged $program.1.gz (${device:-default device}): $warnings"
      done
    done
    echo "package: $(basename "${deb[0]}"), Depends: $depends"
  fi
fi

if ((failures)); then
  echo "$failures install check(s) failed" >&2
  exit 1
fi
echo "install checks passed (${programs[*]})"
