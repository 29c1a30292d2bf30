#!/usr/bin/env bash
# Measures how much of one core the optimised client takes while it shows the idle
# title screen in a real-time window: it builds the release preset, starts the client
# (under Xvfb when there is no display) with its writable folder in a temporary folder
# and a gateway that answers nothing, waits for the splash to end, then samples the
# process's CPU time over 10 s. The goal is under 30 %; the script exits 1 above it.
#   bench/idle-title-cpu.sh            build/release/client
#   CLIENT=path bench/idle-title-cpu.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1024x1400x24" "$0" "$@"
fi

client=${CLIENT:-build/release/client}
if [[ -z ${CLIENT:-} ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target client -j "$(nproc)" >/dev/null
fi

warmup=4
window=10
goal=30
work=$(mktemp -d "${TMPDIR:-/tmp}/cardclient-bench.XXXXXX")
client_pid=""
finish() {
  if [[ -n $client_pid ]]; then
    kill -TERM "$client_pid" 2>/dev/null || true
    wait "$client_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT

# Port 9 (discard) is closed on a normal machine: the version check fails at once and
# the title screen stays, with its retry dialog.
printf '{"gateway": "http://127.0.0.1:9"}\n' >"$work/client.json"
"$client" --data-dir "$work/data" --config "$work/client.json" --quit-after $((warmup + window + 5)) \
  >"$work/client.log" 2>&1 &
client_pid=$!

# User plus system time of the process, in clock ticks (fields 14 and 15 of its stat line).
cpu_ticks() {
  local stat
  stat=$(<"/proc/$client_pid/stat")
  stat=${stat##*) }
  awk '{ print $12 + $13 }' <<<"$stat"
}

sleep "$warmup"
if ! kill -0 "$client_pid" 2>/dev/null; then
  echo "idle-title-cpu: the client ended early:" >&2
  cat "$work/client.log" >&2
  exit 1
fi
before=$(cpu_ticks)
start=$(date +%s.%N)
sleep "$window"
after=$(cpu_ticks)
end=$(date +%s.%N)

percent=$(awk -v a="$after" -v b="$before" -v t0="$start" -v t1="$end" -v hz="$(getconf CLK_TCK)" \
  'BEGIN { printf "%.1f", (a - b) / hz / (t1 - t0) * 100 }')
echo "idle title screen: $percent % of one core over ${window} s (goal: under $goal %)"
awk -v p="$percent" -v g="$goal" 'BEGIN { exit !(p < g) }'
