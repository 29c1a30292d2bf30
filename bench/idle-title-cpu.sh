#!/usr/bin/env bash
# Measures how much of one core the optimised client takes while it shows the idle
# title screen in a real-time window: scripts/run builds the release preset and starts
# the client against the demo world (under Xvfb when there is no display), with its
# writable folder in a temporary folder; after the start has settled, the client's CPU
# time (all its threads, the GL driver's included) is sampled over 10 s. The goal is
# under 30 %; the script exits 1 above it.
#   bench/idle-title-cpu.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1024x1400x24" "$0" "$@"
fi

warmup=4
window=10
goal=30
work=$(mktemp -d "${TMPDIR:-/tmp}/cardclient-bench.XXXXXX")
run_pid=""
client_pid=""
finish() {
  if [[ -n $client_pid ]]; then
    kill -TERM "$client_pid" 2>/dev/null || true
  fi
  if [[ -n $run_pid ]]; then
    wait "$run_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT

# The run quits by itself a little after the measurement, should this script be stopped.
scripts/run --data-dir "$work/data" --quit-after $((warmup + window + 30)) >"$work/client.log" 2>&1 &
run_pid=$!

# The client is the child of scripts/run that runs build/release/client (after its build).
client=$(realpath build/release/client)
for _ in $(seq 600); do
  for task in /proc/[0-9]*; do
    [[ -r $task/stat ]] || continue
    stat=$(<"$task/stat") || continue
    fields=(${stat##*) })
    if [[ ${fields[1]} == "$run_pid" && $(readlink "$task/exe" 2>/dev/null) == "$client" ]]; then
      client_pid=${task#/proc/}
      break 2
    fi
  done
  if ! kill -0 "$run_pid" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
if [[ -z $client_pid ]]; then
  echo "idle-title-cpu: the client did not start:" >&2
  cat "$work/client.log" >&2
  exit 1
fi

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
