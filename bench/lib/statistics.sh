# Times taken, in nanoseconds since the epoch, and the statistics the benchmarks give of them;
# sourced by the measurements.

now_ns() { date +%s%N; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The value that the given share (99 for the 99th percentile) of the numbers read is at or below.
percentile() {
    sort -n | awk -v share="$1" '{ v[NR] = $1 } END { n = int((NR * share + 99) / 100); print v[n < 1 ? 1 : n] }'
}
