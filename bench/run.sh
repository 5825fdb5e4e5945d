#!/usr/bin/env bash
# Builds Denovka and its benchmarks in Release, measures it in process and as a whole program under
# Xvfb beside the floor (bench/floor), and prints one table. Takes about five minutes.
#   DENOVKA_BENCH_BUILD   build directory (default: build/bench)
#   DENOVKA_BENCH_REPEATS starts of each program for the start-up figures (default: 15)
#   DENOVKA_BENCH_IDLE    seconds of the idle measurement (default: 60)
#   DENOVKA_BENCH_SKIN    settings word of the skin Denovka starts with, e.g. black (default: the first
#                         start's own settings, Grass)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=${DENOVKA_BENCH_BUILD:-$repo/build/bench}
repeats=${DENOVKA_BENCH_REPEATS:-15}
idle_seconds=${DENOVKA_BENCH_IDLE:-60}
skin=${DENOVKA_BENCH_SKIN:-}
# Start-up is over this long after the first paint: peak memory is read then, idle time counted from then.
settle_ms=1500
idle_settle_ms=5000

log() { echo "bench: $*" >&2; }

scripts/install_packages.sh libbenchmark-dev libx11-dev valgrind git >&2

log "building in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target denovka denovka_ical denovka_sync denovka_bench make_data_set denovka_floor window_probe >&2

work=$(mktemp -d)
xvfb_pid=
tray_pid=
cleanup() {
    [ -n "$tray_pid" ] && kill "$tray_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
logs=$build/bench-logs
mkdir -p "$logs"
export LANG=C.UTF-8

log "in-process benchmarks (log: $logs/in_process.txt)"
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime "$build/bench/denovka_bench" --benchmark_color=false \
    --results="$work/in_process.txt" >"$logs/in_process.txt" 2>&1

# One X server for every start; -displayfd picks a free display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$logs/xvfb.txt" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
export DISPLAY=:$(cat "$work/display")
export QT_QPA_PLATFORM=xcb

# The data set once; every start gets a copy of it.
mkdir "$work/data_set"
"$build/bench/make_data_set" "$work/data_set/denovka"

# The settings a first start writes in `dir`, with the skin of line 4: the program's defaults.
write_settings() { # dir skin
    local line
    for line in "$(date +%-d.%-m.%Y)" "$(date +%-H:%M:%S)" none "$2" true false true true true true true true true \
        true 1 0 clGreen clYellow '$00739C72' clMoneyGreen clSkyBlue -1 -1 -1 -1 -1 "$1/czech.zyk"; do
        printf '%s\r\n' "$line"
    done >"$1/denovka.ini"
}

# A fresh directory per start, as at the first start of an installation: the program, its data
# files, and a runtime directory of its own, so that no two copies take each other for a running one.
start_directory() { # name program-file empty|data
    local name=$1 program=$2 data=$3 dir
    dir=$(mktemp -d "$work/$name.XXXXXX")
    mkdir -m 700 "$dir/runtime"
    cp "$program" "$dir/"
    if [ "$(basename "$program")" = denovka ]; then
        cp data/czech.zyk "$dir/"
        [ "$data" = data ] && cp "$work"/data_set/denovka.zy? "$dir/"
        [ -n "$skin" ] && write_settings "$dir" "$skin"
    fi
    echo "$dir"
}

probe() { # name program-file empty|data probe-options...
    local name=$1 program=$2 data=$3
    shift 3
    local dir
    dir=$(start_directory "$name" "$program" "$data")
    if ! XDG_RUNTIME_DIR=$dir/runtime "$build/bench/window_probe" "$@" -- "$dir/$(basename "$program")" \
        >"$dir/figures" 2>>"$logs/programs.txt"; then
        log "measuring $name failed: see $logs/programs.txt"
        exit 1
    fi
    cat "$dir/figures" >>"$work/$name.all"
}

floor=$build/bench/denovka_floor
denovka=$build/bin/denovka
: >"$logs/programs.txt"

log "warming up"
probe warm "$floor" empty --settle-ms 0
probe warm "$denovka" data --settle-ms 0
log "start-up, $repeats starts of each"
for _ in $(seq "$repeats"); do
    probe floor "$floor" empty --settle-ms "$settle_ms"
    probe empty "$denovka" empty --settle-ms "$settle_ms"
    probe data "$denovka" data --settle-ms "$settle_ms"
done

# Instructions of all threads from exec to the end of the first paint, counted by callgrind: unlike
# times they barely move between runs, so a change of a few per cent shows in one run.
instructions() { # name program-file empty|data: millions
    local dir pid count=
    dir=$(start_directory "$1" "$2" "${3:-empty}")
    XDG_RUNTIME_DIR=$dir/runtime valgrind --tool=callgrind --separate-threads=no \
        --dump-after='*processExposeEvent*' --callgrind-out-file="$dir/callgrind.out" \
        "$dir/$(basename "$2")" >>"$logs/callgrind.txt" 2>&1 &
    pid=$!
    for _ in $(seq 600); do
        count=$(sed -n 's/^totals: //p' "$dir/callgrind.out.1" 2>/dev/null)
        [ -n "$count" ] && break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    awk -v n="$count" 'BEGIN { print n == "" ? "nan" : n / 1e6 }'
}
log "instructions to the first paint (callgrind)"
: >"$logs/callgrind.txt"
floor_instructions=$(instructions floor_count "$floor")
empty_instructions=$(instructions empty_count "$denovka")
data_instructions=$(instructions data_count "$denovka" data)

# A notification area for the copy that is minimised into it (after its settle time, by then the
# area is there); the other two leave it alone.
trayer --edge bottom --align right --widthtype request --height 24 >"$logs/trayer.txt" 2>&1 &
tray_pid=$!
log "idle CPU over ${idle_seconds} s: the floor, Denovka shown and Denovka in the tray, at once"
probe floor_idle "$floor" empty --settle-ms "$idle_settle_ms" --idle-s "$idle_seconds" &
floor_idle=$!
probe data_idle "$denovka" data --settle-ms "$idle_settle_ms" --idle-s "$idle_seconds" &
data_idle=$!
probe tray_idle "$denovka" data --settle-ms "$idle_settle_ms" --minimise --idle-s "$idle_seconds" &
tray_idle=$!
wait "$floor_idle"
wait "$data_idle"
wait "$tray_idle"

# The median of the numbers on standard input, one a line.
middle() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# The median of one key's values over all starts of a case.
median() { # case key
    sed -n "s/^$2=//p" "$work/$1.all" | middle
}
# The median over the rounds of a case's value divided by the floor's of the same round: the two
# starts of a round meet the machine in the same state.
paired_ratio() { # case key
    paste -d' ' <(sed -n "s/^$2=//p" "$work/floor.all") <(sed -n "s/^$2=//p" "$work/$1.all") |
        awk '$1 > 0 { print $2 / $1 }' | middle
}
in_process() { # measure
    awk -v key="$1" '$1 == key { print $2 }' "$work/in_process.txt"
}

rows=$work/rows
: >"$rows"
# measure, value, unit, limit, floor value or "-", and the ratio to the floor when it is not the
# value divided by the floor value: the verdict compares the value (or its ratio to the floor, when
# there is one) with the limit; an empty limit is a figure without a target.
row() {
    echo "$1|$2|$3|$4|$5|${6:-}" >>"$rows"
}

row "load 10,000 tasks" "$(in_process load_tasks)" ms "" -
row "load 10,000 anniversaries" "$(in_process load_anniversaries)" ms "" -
row "load 1,000 plans" "$(in_process load_plans)" ms "" -
row "load 1,000 notes" "$(in_process load_notes)" ms "" -
row "save 10,000 tasks (atomic)" "$(in_process save_tasks)" ms 10 -
row "save 10,000 anniversaries (atomic)" "$(in_process save_anniversaries)" ms "" -
row "save 1,000 plans (atomic)" "$(in_process save_plans)" ms "" -
row "save 1,000 notes (atomic)" "$(in_process save_notes)" ms "" -
row "export of the data set to iCalendar" "$(in_process ical_export)" ms 500 -
row "import of that iCalendar file" "$(in_process ical_import)" ms 500 -
row "tick, 10,000 tasks: median" "$(in_process tick/median_ms)" ms 1 -
row "tick, 10,000 tasks: 99th percentile" "$(in_process tick/p99_ms)" ms "" -
row "tick, 10,000 tasks: slowest" "$(in_process tick/max_ms)" ms "" -
row "tick, caches cold (as after 1 s): median" "$(in_process tick_cold/median_ms)" ms 1 -
row "tick with dial repaint: median" "$(in_process tick_with_repaint/median_ms)" ms "" -
row "storm second: 10,000 tasks due at once, window answers after" "$(in_process tick_storm)" ms 1000 -
row "alert engine alone, tick: median" "$(in_process engine_tick/median_ms)" ms 1 -
row "alert engine alone, tick: slowest" "$(in_process engine_tick/max_ms)" ms "" -
row "alert engine, 10,000 tasks due in one second" "$(in_process engine_all_tasks_in_one_second)" ms "" -
row "alert engine, 3-day gap over 10,000 tasks" "$(in_process engine_three_day_gap)" ms "" -
row "RSS after 10,000 announcements at distinct seconds, above idle" \
    "$(in_process engine_announcements_rss/growth_mb)" MB 1 -
row "the same, whole window (sound, alert panel, ledger written)" \
    "$(in_process window_announcements_rss/growth_mb)" MB 1 -
row "countdown of 10,000 anniversaries" "$(in_process countdown_anniversaries)" ms 5 -
row "running plans of 1,000" "$(in_process running_plans)" ms 5 -
row "refresh of both panels in the window" "$(in_process panels_refresh)" ms 5 -
row "first showing, anniversary tab" "$(in_process first_show_anniversary_tab)" ms 3 -
row "first showing, plan tab" "$(in_process first_show_plan_tab)" ms 5 -
row "schedule of four days, 10,000 tasks" "$(in_process schedule_tasks)" ms 5 -
row "schedule window, a day on (grid repainted)" "$(in_process schedule_window_step)" ms 5 -
row "calendar marks of a month (all three)" "$(in_process calendar_marks)" ms 2 -
row "calendar window, another month shown" "$(in_process calendar_month_change)" ms 3 -
row "add one anniversary, dialog OK to list and panels repainted" "$(in_process add_anniversary)" ms 30 -
row "add one task, dialog OK to list and panels repainted" "$(in_process add_task)" ms 30 -
row "add one plan, dialog OK to list and panels repainted" "$(in_process add_plan)" ms 30 -
row "delete one anniversary" "$(in_process delete_anniversary)" ms 30 -
row "delete one task" "$(in_process delete_task)" ms 30 -
row "delete one plan" "$(in_process delete_plan)" ms 30 -
row "calendar pass edits an anniversary (month open)" "$(in_process calendar_pass_edit)" ms 30 -
log "a sync of the data set with nothing changed (logs: $logs/sync-radicale.txt, $logs/sync-xandikos.txt)"
for server in radicale xandikos; do
    : >"$logs/sync-$server.txt"
done
row "denovka --sync of the data set, nothing changed (local Radicale)" \
    "$(bench/sync_unchanged.sh radicale "$build/bin" "$work/data_set" "$work/sync-radicale" \
        "$logs/sync-radicale.txt")" ms 1000 -
row "denovka --sync of the data set, nothing changed (local Xandikos)" \
    "$(bench/sync_unchanged.sh xandikos "$build/bin" "$work/data_set" "$work/sync-xandikos" \
        "$logs/sync-xandikos.txt")" ms 1000 -
floor_paint=$(median floor paint_ms)
floor_rss=$(awk -v kb="$(median floor rss_kb)" 'BEGIN { print kb / 1024 }')
floor_cpu=$(median floor_idle idle_cpu_s)
row "first paint, floor" "$floor_paint" ms "" -
row "first paint, empty data directory" "$(median empty paint_ms)" ms 1.5 "$floor_paint" \
    "$(paired_ratio empty paint_ms)"
row "first paint, data set" "$(median data paint_ms)" ms 1.5 "$floor_paint" "$(paired_ratio data paint_ms)"
row "instructions to first paint, floor" "$floor_instructions" M "" -
row "instructions to first paint, empty" "$empty_instructions" M 1.25 "$floor_instructions"
row "instructions to first paint, data set" "$data_instructions" M "" "$floor_instructions"
row "peak RSS, floor" "$floor_rss" MB "" -
row "peak RSS, empty data directory" "$(awk -v kb="$(median empty rss_kb)" 'BEGIN { print kb / 1024 }')" MB 1.5 \
    "$floor_rss"
row "peak RSS, data set" "$(awk -v kb="$(median data rss_kb)" 'BEGIN { print kb / 1024 }')" MB 1.3 "$floor_rss"
row "CPU over ${idle_seconds} s idle, floor" "$floor_cpu" s "" -
row "CPU over ${idle_seconds} s idle, data set" "$(median data_idle idle_cpu_s)" s 1.2 "$floor_cpu"
# Hidden in the notification area, the alerts of the data set aside (each brings the window back;
# the probe minimises it again): what staying in the tray costs.
row "CPU over ${idle_seconds} s in the tray, alerts aside" "$(median tray_idle idle_cpu_s)" s 0.5 "$floor_cpu"

echo
echo "Denovka benchmarks, $(date '+%Y-%m-%d %H:%M'), $(nproc) CPUs, skin ${skin:-of the first start};" \
    "start-up: median of $repeats starts under Xvfb," \
    "first-paint ratios the median of each start's ratio to the floor's start of its round"
echo
awk -F'|' '
    function figure(v) { return v == "" || v == "nan" ? "?" : sprintf(v < 1 ? "%.3f" : v < 10 ? "%.2f" : "%.1f", v) }
    BEGIN {
        format = "| %-40s | %10s | %-16s | %14s | %-7s |\n"
        printf format, "measure", "value", "target", "ratio to floor", "verdict"
        printf "|%s|%s|%s|%s|%s|\n", "------------------------------------------", "------------",
            "------------------", "----------------", "---------"
    }
    {
        value = $2; unit = $3; limit = $4; floor = $5; given = $6
        known = value != "" && value != "nan"
        ratio = "-"; target = "-"; verdict = "-"
        measured = value
        if (floor != "-") {
            known = known && floor > 0 && floor != "nan" && given != "nan"
            measured = !known ? 0 : given != "" ? given : value / floor
            ratio = known ? sprintf("%.2fx", measured) : "?"
            if (limit != "") {
                target = "<= " limit "x floor"
            }
        } else if (limit != "") {
            target = "<= " limit " " unit
        }
        if (limit != "") {
            verdict = !known ? "?" : (measured <= limit + 0 ? "ok" : "MISSED")
        }
        printf format, $1, figure(value) " " unit, target, ratio, verdict
    }' "$rows"

# Every start's figures stay beside the in-process log for a closer look.
for name in floor empty data floor_idle data_idle tray_idle; do
    cp "$work/$name.all" "$logs/$name.txt"
done
# Minimised without a notification area, the window stays mapped and the tray row measures nothing of the tray.
if [ "$(sed -n 's/^minimised=//p' "$work/tray_idle.all")" != hidden ]; then
    echo
    echo "warning: Denovka did not hide its window into the notification area (no tray?): see $logs/trayer.txt"
fi
# A box opened at start would have been measured instead of the main window: say so.
if [ "$(sed -n 's/^window=//p' "$work/empty.all" "$work/data.all" | sort -u | wc -l)" -ne 1 ]; then
    echo
    echo "warning: Denovka's first window was not the same at every start (a message box?): see $logs/empty.txt" \
        "and $logs/data.txt"
fi
