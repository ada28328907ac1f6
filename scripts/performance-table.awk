# The figures tables of scripts/performance-table.sh: reads the list's rows
# (table|program|benchmark|value|unit|floor|what) and then each program's Google
# Benchmark JSON (PROGRAM.json), and writes each table's block into to/TABLE.md.
# A value is "time" (real time), "cpu" (processor time) or a counter's name; the
# median and the range are over the repetitions, and "times the floor" is the median
# of each repetition's figure divided by the floor's figure in the same repetition.

function basename_of(path) {
  sub(/.*\//, "", path)
  sub(/\.json$/, "", path)
  return path
}

# Three significant digits, as whole numbers from 100 up.
function shown(x) {
  if (x >= 100) return sprintf("%.0f", x)
  if (x >= 10) return sprintf("%.1f", x)
  if (x >= 1) return sprintf("%.2f", x)
  return sprintf("%.3f", x)
}

function seconds_per(unit) {
  if (unit == "ns") return 1e-9
  if (unit == "us" || unit == "µs") return 1e-6
  if (unit == "ms") return 1e-3
  if (unit == "s") return 1
  return 0
}

# The figure of one repetition: a time in the list's unit, or a counter.
function figure(program, name, value, unit, k,   key, from, to) {
  key = program SUBSEP name SUBSEP k
  if (!((key SUBSEP "time_unit") in field)) return ""
  if (value == "time" || value == "cpu") {
    from = seconds_per(field[key SUBSEP "time_unit"])
    to = seconds_per(unit)
    if (to == 0) {
      print "performance-table: unit " unit " is no time unit" > "/dev/stderr"
      exit 1
    }
    return field[key SUBSEP (value == "time" ? "real_time" : "cpu_time")] * from / to
  }
  if (!((key SUBSEP value) in field)) return ""
  return field[key SUBSEP value] + 0
}

function sort_numbers(values, n,   i, j, v) {
  for (i = 2; i <= n; ++i) {
    v = values[i]
    for (j = i - 1; j >= 1 && values[j] > v; --j) values[j + 1] = values[j]
    values[j + 1] = v
  }
}

function median(values, n) {
  sort_numbers(values, n)
  return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}

# The list's rows, the first file.
NR == FNR {
  if ($1 == "repetitions") next
  ++rowCount
  for (i = 1; i <= 7; ++i) row[rowCount, i] = $i
  if (!($1 in tableSeen)) {
    tableSeen[$1] = 1
    tableOrder[++tableCount] = $1
  }
  if (!(($1 SUBSEP $2) in programSeen)) {
    programSeen[$1, $2] = 1
    programsOf[$1] = programsOf[$1] (programsOf[$1] == "" ? "" : ", ") "`bench/" $2 "`"
  }
  next
}

# A benchmark's JSON, one key a line.
FNR == 1 { program = basename_of(FILENAME); inBenchmarks = 0 }
/"load_avg": \[/ {
  text = $0
  sub(/.*\[ */, "", text)
  sub(/[],].*/, "", text)
  loadOf[program] = text + 0
  next
}
/"benchmarks": \[/ { inBenchmarks = 1; next }
!inBenchmarks { next }
/^ *\{ *$/ { delete current; next }
/^ *"[^"]+": / {
  key = $0
  sub(/^ *"/, "", key)
  sub(/".*/, "", key)
  text = $0
  sub(/^ *"[^"]+": */, "", text)
  sub(/,$/, "", text)
  gsub(/^"|"$/, "", text)
  current[key] = text
  next
}
/^ *\},? *$/ {
  if (current["run_type"] == "iteration") {
    name = current["name"]
    k = ++repetitionCount[program, name]
    for (key in current) field[program, name, k, key] = current[key]
  }
  next
}

END {
  for (t = 1; t <= tableCount; ++t) {
    table = tableOrder[t]
    out = to "/" table ".md"
    printf "" > out
    fewest = ""
    most = ""
    calmest = ""
    busiest = ""
    for (r = 1; r <= rowCount; ++r) {
      if (row[r, 1] != table) continue
      n = repetitionCount[row[r, 2], row[r, 3]]
      if (fewest == "" || n < fewest) fewest = n
      if (most == "" || n > most) most = n
      load = loadOf[row[r, 2]]
      if (calmest == "" || load < calmest) calmest = load
      if (busiest == "" || load > busiest) busiest = load
    }
    print "Medians and ranges of " (fewest == most ? fewest : fewest " to " most) \
      " repetitions of " programsOf[table] " (" context ", load average " \
      (shown(calmest) == shown(busiest) ? shown(calmest) : shown(calmest) " to " shown(busiest)) \
      " at the start):" >> out
    print "" >> out
    print "| what | benchmark | median | range | times the floor |" >> out
    print "|---|---|---|---|---|" >> out
    for (r = 1; r <= rowCount; ++r) {
      if (row[r, 1] != table) continue
      program = row[r, 2]
      name = row[r, 3]
      value = row[r, 4]
      unit = row[r, 5] == "-" ? "" : row[r, 5] == "us" ? " µs" : " " row[r, 5]
      floor = row[r, 6]
      n = repetitionCount[program, name]
      if (n == 0) {
        print "performance-table: no figures of " program " " name > "/dev/stderr"
        exit 1
      }
      count = 0
      ratios = 0
      low = ""
      high = ""
      delete values
      delete ratio
      for (k = 1; k <= n; ++k) {
        v = figure(program, name, value, row[r, 5], k)
        if (v == "") {
          print "performance-table: " program " " name " has no " value > "/dev/stderr"
          exit 1
        }
        values[++count] = v
        if (low == "" || v < low) low = v
        if (high == "" || v > high) high = v
        if (floor != "-") {
          f = figure(program, floor, value, row[r, 5], k)
          if (f != "" && f > 0) ratio[++ratios] = v / f
        }
      }
      times = ratios > 0 ? shown(median(ratio, ratios)) : ""
      printf "| %s | `%s` | %s%s | %s to %s | %s |\n", row[r, 7], name, shown(median(values, count)),
        unit, shown(low), shown(high), times >> out
    }
    close(out)
  }
}
