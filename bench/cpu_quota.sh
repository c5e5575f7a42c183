#!/usr/bin/env bash
# The run's pace on a slow computer: pace_bench's whole runs with the program
# held to a share of one core by the kernel's CPU controller, an eighth by
# default (12500 µs in every 100000 µs), on a private desktop (Xvfb unless
# KIND names another, see tests/e2e/desktop.sh). The display server is not
# held. Needs root: the program runs in a cgroup of its own.
#
#   [KIND=xvfb] [QUOTA_US=12500] [PERIOD_US=100000] \
#       bash bench/cpu_quota.sh build/default/bench/pace_bench [pace_bench arguments]
#
# Without arguments: full speed at slider 10 and 0, then speed 2 at both.
set -euo pipefail
bench=$(realpath "$1")
shift
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(1:0 2:0 2:10 --pause 1)
quota=${QUOTA_US:-12500}
period=${PERIOD_US:-100000}

# cgroup v2 where its CPU controller is on; else the v1 controller's own tree.
if [ -f /sys/fs/cgroup/cgroup.controllers ] && grep -qw cpu /sys/fs/cgroup/cgroup.controllers; then
    group=/sys/fs/cgroup/helixar-quota-$$
    grep -qw cpu /sys/fs/cgroup/cgroup.subtree_control || echo +cpu >/sys/fs/cgroup/cgroup.subtree_control
    mkdir "$group"
    echo "$quota $period" >"$group/cpu.max"
elif [ -f /sys/fs/cgroup/cpu/cpu.cfs_quota_us ]; then
    group=/sys/fs/cgroup/cpu/helixar-quota-$$
    mkdir "$group"
    echo "$period" >"$group/cpu.cfs_period_us"
    echo "$quota" >"$group/cpu.cfs_quota_us"
else
    echo "no CPU controller under /sys/fs/cgroup" >&2
    exit 1
fi

source "$(dirname "$0")/../tests/e2e/desktop.sh"
cleanup() {
    stop_desktop
    rmdir "$group" 2>/dev/null || true
}
trap cleanup EXIT
start_desktop "${KIND:-xvfb}"

echo "== ${KIND:-xvfb}, held to $quota µs of CPU in every $period µs ($(awk -v q="$quota" -v p="$period" 'BEGIN { printf "%.1f", 100 * q / p }') % of a core)"
# The shell joins the group, then becomes the benchmark.
sh -c 'echo $$ >"$1/cgroup.procs" && shift && exec "$@"' sh "$group" "$bench" "${args[@]}"
grep -E '^(nr_periods|nr_throttled|throttled_(time|usec))' "$group/cpu.stat" | tr '\n' ' '
echo
