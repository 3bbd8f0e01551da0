#!/usr/bin/env bash
# fuzz.sh <seconds> [target...]: builds the fuzz targets with clang's libFuzzer
# and both sanitizers (build-fuzz), then runs each target for the given time
# on a scratch corpus seeded from fuzz/corpus and the shared fixtures. All
# targets by default. A crash, leak, hang or sanitizer report fails the run;
# the input that caused it is kept in build-fuzz/findings/<target>/.
# FUZZ_CMAKE_ARGS adds configure arguments (a compiler launcher, say).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: fuzz.sh <seconds> [target...]}
shift

out="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRICECHECK_FUZZ=ON ${FUZZ_CMAKE_ARGS:-} >/dev/null
cmake --build "$out" --parallel "$(nproc)" --target fuzz_targets >/dev/null
targets=("$@")
if ((${#targets[@]} == 0)); then
    mapfile -t targets < <(sed -n 's/^add_fuzz_target(\([a-z_]*\) .*/\1/p' "$root/fuzz/CMakeLists.txt")
fi

shared="$root/../shared/fixtures"
seeds_for() {
    local target=$1
    [[ -d "$root/fuzz/corpus/$target" ]] && echo "$root/fuzz/corpus/$target"
    case $target in
        template_*) for d in "$shared/templates" "$shared/hostile" "$root/src/display/template"; do
                        [[ -d $d ]] && echo "$d"; done ;;
    esac
    return 0
}

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
failed=0
for target in "${targets[@]}"; do
    work="$out/corpus/$target"
    findings="$out/findings/$target"
    mkdir -p "$work" "$findings"
    mapfile -t seeds < <(seeds_for "$target")
    (
        cd "$findings"
        code=0
        "$out/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 "$work" "${seeds[@]}" >"$out/$target.log" 2>&1 || code=$?
        echo "$code" >"$out/$target.status"
    ) &
    # Keep to the machine's cores.
    while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
done
wait
for target in "${targets[@]}"; do
    if [[ $(cat "$out/$target.status") == 0 ]]; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
        speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$target.log")
        cover=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$out/$target.log" | tail -1)
        echo "fuzz $target: ok, $runs runs, $speed per second, $cover"
    else
        echo "fuzz $target: FAILED, see $out/$target.log and $out/findings/$target" >&2
        tail -40 "$out/$target.log" >&2
        failed=$((failed + 1))
    fi
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
((failed == 0))
