# Bash completion for quellmar and quellmar-export.
#   quellmar <rst-file> [<xyplan.dat>|ignore]
#   quellmar-export <rst-file> [<xyplan.dat>|ignore] [--csv SECTION]
# Both also take -? alone for their usage text.

# Adds the file names that begin with the word being completed.
_quellmar_files() {
  local cur=$1 name
  compopt -o filenames 2>/dev/null
  while IFS= read -r name; do
    COMPREPLY+=("$name")
  done < <(compgen -f -- "$cur")
  return 0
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
  local cur=${COMP_WORDS[COMP_CWORD]}
  COMPREPLY=()
  case $COMP_CWORD in
    1)
      if [[ $cur == -* ]]; then
        _quellmar_words "$cur" '-?'
      else
        _quellmar_files "$cur"
      fi
      ;;
    2)
      [[ ${COMP_WORDS[1]} == '-?' ]] && return 0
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
    _quellmar_words "$cur" ships planets starbases targets scores
    return 0
  fi

  # Count the file arguments before the cursor; --csv and its section are none.
  local index positional=0 csv=0
  for ((index = 1; index < COMP_CWORD; index++)); do
    case ${COMP_WORDS[index]} in
      '-?') return 0 ;;
      --csv)
        csv=1
        index=$((index + 1))
        ;;
      *) positional=$((positional + 1)) ;;
    esac
  done

  if [[ $cur == -* ]]; then
    ((csv)) || _quellmar_words "$cur" --csv
    ((COMP_CWORD == 1)) && _quellmar_words "$cur" '-?'
    return 0
  fi
  case $positional in
    0) _quellmar_files "$cur" ;;
    1)
      _quellmar_words "$cur" ignore
      _quellmar_files "$cur"
      ;;
    *) ((csv)) || _quellmar_words "$cur" --csv ;;
  esac
  return 0
}

complete -F _quellmar quellmar
complete -F _quellmar_export quellmar-export
