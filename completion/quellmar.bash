# Bash completion for quellmar, quellmar-export and quellmar-diff.
#   quellmar [--since <old-rst>] <rst-file> [<xyplan.dat>|ignore]
#   quellmar --history <game.db> [--since <old-rst>] [<rst-file> [<xyplan.dat>|ignore]]
#   quellmar-export <rst-file> [<xyplan.dat>|ignore] [--csv SECTION [--csv-raw]]
#   quellmar-export --sqlite DATABASE <rst-file> [<xyplan.dat>|ignore]
#   quellmar-diff <old-rst> <new-rst> [<xyplan.dat>|ignore] [--json] [--all]
# All also take -?, --help or -h alone for their usage text, --version alone for
# their version. A turn file is completed from the .rst files (in any case) and
# the directories first, from every file only when none of those match.

# Adds the file names that begin with the word being completed.
_quellmar_files() {
  local cur=$1 name
  compopt -o filenames 2>/dev/null
  while IFS= read -r name; do
    COMPREPLY+=("$name")
  done < <(compgen -f -- "$cur")
  return 0
}

# Adds the .rst files and the directories that begin with the word being completed,
# or, when there is none, every file that does.
_quellmar_turn_files() {
  local cur=$1 name path found=()
  compopt -o filenames 2>/dev/null
  while IFS= read -r name; do
    path=$name
    [[ $path == "~/"* ]] && path=$HOME/${path#"~/"}
    if [[ -d $path || ${name,,} == *.rst ]]; then found+=("$name"); fi
  done < <(compgen -f -- "$cur")
  if ((${#found[@]})); then
    COMPREPLY+=("${found[@]}")
  else
    _quellmar_files "$cur"
  fi
  return 0
}

# The words that ask for the usage text or the version when they stand alone.
_quellmar_requests=('-?' --help -h --version)

# Whether the word is one of them, exactly.
_quellmar_is_request() {
  local word
  for word in "${_quellmar_requests[@]}"; do
    [[ $1 == "$word" ]] && return 0
  done
  return 1
}

# Adds each given word that begins with the word being completed. Done by hand
# because "-?" is a glob pattern and must never be expanded against file names.
_quellmar_words() {
  local cur=$1 word
  shift
  for word in "$@"; do
    [[ $word == "$cur"* ]] && COMPREPLY+=("$word")
  done
  return 0
}

_quellmar() {
  local cur=${COMP_WORDS[COMP_CWORD]} first=1
  COMPREPLY=()
  # "--since <old-rst>" and "--history <game.db>" first, in either order, each also
  # as one word with "="; the turn's own arguments follow them.
  while ((first < COMP_CWORD)); do
    case ${COMP_WORDS[first]} in
      --since | --history)
        if ((COMP_CWORD == first + 1)); then
          if [[ ${COMP_WORDS[first]} == --since ]]; then
            _quellmar_turn_files "$cur"
          else
            _quellmar_files "$cur"
          fi
          return 0
        fi
        first=$((first + 2))
        ;;
      --since=* | --history=*) first=$((first + 1)) ;;
      *) break ;;
    esac
  done
  case $((COMP_CWORD - first + 1)) in
    1)
      if [[ $cur == -* ]] && ((first == 1)); then
        _quellmar_words "$cur" "${_quellmar_requests[@]}" --since --history
      else
        _quellmar_turn_files "$cur"
      fi
      ;;
    2)
      ((first == 1)) && _quellmar_is_request "${COMP_WORDS[1]}" && return 0
      _quellmar_words "$cur" ignore
      _quellmar_files "$cur"
      ;;
  esac
  return 0
}

_quellmar_export() {
  local cur=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()
  if [[ $previous == --csv ]]; then
    _quellmar_words "$cur" ships planets starbases targets messages combat scores
    return 0
  fi
  if [[ $previous == --sqlite ]]; then
    _quellmar_files "$cur"
    return 0
  fi

  # Count the file arguments before the cursor; --csv, its section, --csv-raw,
  # --sqlite and its database are none.
  local index positional=0 csv=0 raw=0 sqlite=0
  for ((index = 1; index < COMP_CWORD; index++)); do
    _quellmar_is_request "${COMP_WORDS[index]}" && return 0
    case ${COMP_WORDS[index]} in
      --csv)
        csv=1
        index=$((index + 1))
        ;;
      --csv-raw) raw=1 ;;
      --sqlite)
        sqlite=1
        index=$((index + 1))
        ;;
      *) positional=$((positional + 1)) ;;
    esac
  done

  if [[ $cur == -* ]]; then
    ((csv || sqlite)) || _quellmar_words "$cur" --csv --sqlite
    ((csv && !raw)) && _quellmar_words "$cur" --csv-raw
    ((COMP_CWORD == 1)) && _quellmar_words "$cur" "${_quellmar_requests[@]}"
    return 0
  fi
  case $positional in
    0) _quellmar_turn_files "$cur" ;;
    1)
      _quellmar_words "$cur" ignore
      _quellmar_files "$cur"
      ;;
    *) ((csv || sqlite)) || _quellmar_words "$cur" --csv --sqlite ;;
  esac
  return 0
}

_quellmar_diff() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  COMPREPLY=()
  # Count the file arguments before the cursor; --json and --all are none.
  local index positional=0 json=0 all=0
  for ((index = 1; index < COMP_CWORD; index++)); do
    _quellmar_is_request "${COMP_WORDS[index]}" && return 0
    case ${COMP_WORDS[index]} in
      --json) json=1 ;;
      --all) all=1 ;;
      *) positional=$((positional + 1)) ;;
    esac
  done

  if [[ $cur == -* ]]; then
    ((json)) || _quellmar_words "$cur" --json
    ((all)) || _quellmar_words "$cur" --all
    ((COMP_CWORD == 1)) && _quellmar_words "$cur" "${_quellmar_requests[@]}"
    return 0
  fi
  case $positional in
    0 | 1) _quellmar_turn_files "$cur" ;;
    2)
      _quellmar_words "$cur" ignore
      _quellmar_files "$cur"
      ;;
    *)
      ((json)) || _quellmar_words "$cur" --json
      ((all)) || _quellmar_words "$cur" --all
      ;;
  esac
  return 0
}

complete -F _quellmar quellmar
complete -F _quellmar_export quellmar-export
complete -F _quellmar_diff quellmar-diff
