#!/usr/bin/env bash
# Prints how many jobs this machine can run at once: one per core, fewer when the
# memory free now would not hold that many jobs of the given size.
#   bash scripts/jobs.sh [MIB_PER_JOB]
# The default, 1024 MiB, is a compile job's: the largest files take up to 0.6 GiB with
# optimisation and debug info (g++ 12), a link of the test program somewhat more.
set -euo pipefail
per_job_mib=${1:-1024}
cores=$(nproc 2>/dev/null || echo 2)
avail_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
# A container's own memory limit, when it is lower than what the machine has free.
if [ -r /sys/fs/cgroup/memory.max ] && [ -r /sys/fs/cgroup/memory.current ]; then
  max=$(cat /sys/fs/cgroup/memory.max)
  if [ "$max" != "max" ]; then
    room_kib=$(( (max - $(cat /sys/fs/cgroup/memory.current)) / 1024 ))
    [ "$room_kib" -lt "$avail_kib" ] && avail_kib=$room_kib
  fi
fi
by_memory=$(( avail_kib / 1024 / per_job_mib ))
jobs=$(( cores < by_memory ? cores : by_memory ))
[ "$jobs" -ge 1 ] || jobs=1
echo "$jobs"
