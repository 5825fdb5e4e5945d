#!/usr/bin/env bash
# Milliseconds of one `denovka --sync` of the data set with nothing changed, against a Radicale or
# a Xandikos on this computer. The server gets the data set's events first, written into its
# storage as an export gives them; one sync matches them all, the second is measured.
#   sync_unchanged.sh radicale|xandikos BUILD_BIN_DIR DATA_SET_DIR WORK_DIR LOG_FILE
set -euo pipefail
kind=$1 bin=$2 data=$3 dir=$4 log=$5
mkdir -p "$dir" && mkdir -m 700 -p "$dir/runtime"
cp "$bin/denovka" "$bin/denovka_ical.so" "$bin/denovka_sync.so" "$dir/"
cp "$data"/denovka.zy? "$dir/"
"$dir/denovka" --export-ics "$dir/all.ics" 2>>"$log"
# One file per event, each with the zone it names, as a client's PUT leaves it.
split_events() {
    /usr/bin/python3 - "$dir/all.ics" "$1" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8", newline="").read().replace("\r\n ", "")
zones = "".join(re.findall(r"BEGIN:VTIMEZONE\r\n.*?END:VTIMEZONE\r\n", text, re.S))
head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Denovka//Denovka//CS\r\n"
for event in re.findall(r"BEGIN:VEVENT\r\n.*?END:VEVENT\r\n", text, re.S):
    uid = re.search(r"^UID:(.*)\r$", event, re.M).group(1)
    with open(f"{sys.argv[2]}/{uid}.ics", "w", encoding="utf-8", newline="") as out:
        out.write(head + zones + event + "END:VCALENDAR\r\n")
PY
}
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
server=
trap '[ -n "$server" ] && kill $server 2>/dev/null' EXIT
wait_for_server() {
    for _ in $(seq 100); do
        curl -s -o /dev/null "http://127.0.0.1:$port/" && return
        sleep 0.1
    done
}

case $kind in
radicale)
    calendar_path=eva/kalendar/
    calendar=$dir/radicale/collections/collection-root/$calendar_path
    mkdir -p "$calendar"
    printf '{"tag": "VCALENDAR"}' >"$calendar/.Radicale.props"
    split_events "$calendar"
    echo "eva:heslo" >"$dir/radicale/users"
    cat >"$dir/radicale/config" <<CONFIG
[server]
hosts = 127.0.0.1:$port
[auth]
type = htpasswd
htpasswd_filename = $dir/radicale/users
htpasswd_encryption = plain
[storage]
filesystem_folder = $dir/radicale/collections
[logging]
level = warning
CONFIG
    radicale --config "$dir/radicale/config" 2>>"$log" &
    server=$!
    wait_for_server
    # Radicale reads every event once, at the first request, before it answers anything.
    curl -s -o /dev/null --max-time 900 -u eva:heslo -X PROPFIND -H "Depth: 1" \
        "http://127.0.0.1:$port/$calendar_path"
    ;;
xandikos)
    # Xandikos keeps a calendar as a git repository and commits each PUT, finding the event's
    # name by going through the whole calendar first: 21,000 PUTs would take hours. The events go
    # in as one commit of their files, as a git user would add them, while the server is stopped
    # after a first start has made the principal and the calendar.
    calendar_path=user/calendars/calendar/
    calendar=$dir/xandikos/$calendar_path
    xandikos --defaults -d "$dir/xandikos" -l 127.0.0.1 -p "$port" >>"$log" 2>&1 &
    server=$!
    wait_for_server
    kill $server && wait $server || true
    split_events "$calendar"
    git -C "$calendar" add -A . >>"$log" 2>&1
    git -C "$calendar" -c user.name=bench -c user.email=bench@localhost commit -q -m "The data set" >>"$log" 2>&1
    xandikos -d "$dir/xandikos" -l 127.0.0.1 -p "$port" >>"$log" 2>&1 &
    server=$!
    wait_for_server
    ;;
*)
    echo "sync_unchanged.sh: no server $kind" >&2
    exit 2
    ;;
esac

printf '{"server": "http://127.0.0.1:%s/", "user": "eva", "calendar": "http://127.0.0.1:%s/%s"}' \
    "$port" "$port" "$calendar_path" >"$dir/denovka.caldav"
sync() { echo heslo | XDG_RUNTIME_DIR=$dir/runtime "$dir/denovka" --sync --password-stdin >>"$log" 2>&1; }
sync
start=$(date +%s%N)
sync
end=$(date +%s%N)
awk -v ns=$((end - start)) 'BEGIN { print ns / 1e6 }'
