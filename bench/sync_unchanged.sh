#!/usr/bin/env bash
# Milliseconds of one `denovka --sync` of the data set with nothing changed, against a Radicale on
# this computer. The server gets the data set's events first, written into its storage as an export
# gives them; one sync matches them all, the second is measured.
#   sync_unchanged.sh BUILD_BIN_DIR DATA_SET_DIR WORK_DIR LOG_FILE
set -euo pipefail
bin=$1 data=$2 dir=$3 log=$4
mkdir -p "$dir" && mkdir -m 700 -p "$dir/runtime"
cp "$bin/denovka" "$bin/denovka_ical.so" "$bin/denovka_sync.so" "$dir/"
cp "$data"/denovka.zy? "$dir/"
calendar=$dir/radicale/collections/collection-root/eva/kalendar
mkdir -p "$calendar"
printf '{"tag": "VCALENDAR"}' >"$calendar/.Radicale.props"
"$dir/denovka" --export-ics "$dir/all.ics" 2>>"$log"
# One file per event, each with the zone it names, as a client's PUT leaves it.
/usr/bin/python3 - "$dir/all.ics" "$calendar" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8", newline="").read().replace("\r\n ", "")
zones = "".join(re.findall(r"BEGIN:VTIMEZONE\r\n.*?END:VTIMEZONE\r\n", text, re.S))
head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Denovka//Denovka//CS\r\n"
for event in re.findall(r"BEGIN:VEVENT\r\n.*?END:VEVENT\r\n", text, re.S):
    uid = re.search(r"^UID:(.*)\r$", event, re.M).group(1)
    with open(f"{sys.argv[2]}/{uid}.ics", "w", encoding="utf-8", newline="") as out:
        out.write(head + zones + event + "END:VCALENDAR\r\n")
PY
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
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
trap 'kill $server 2>/dev/null' EXIT
for _ in $(seq 100); do
    curl -s -o /dev/null "http://127.0.0.1:$port/" && break
    sleep 0.1
done
# Radicale reads every event once, at the first request, before it answers anything.
curl -s -o /dev/null --max-time 900 -u eva:heslo -X PROPFIND -H "Depth: 1" "http://127.0.0.1:$port/eva/kalendar/"
printf '{"server": "http://127.0.0.1:%s/", "user": "eva", "calendar": "http://127.0.0.1:%s/eva/kalendar/"}' \
    "$port" "$port" >"$dir/denovka.caldav"
sync() { echo heslo | XDG_RUNTIME_DIR=$dir/runtime "$dir/denovka" --sync --password-stdin >>"$log" 2>&1; }
sync
start=$(date +%s%N)
sync
end=$(date +%s%N)
awk -v ns=$((end - start)) 'BEGIN { print ns / 1e6 }'
