#!/usr/bin/env bash
# The long runs behind `./test soak`. A failed test's name holds the seed that repeats it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

build sanitize
build fuzz gravelwyn-fuzz
logs=build/soak
rm -rf "$logs" && mkdir -p "$logs"

# GRAVELWYN_SOAK_SHARDS leaves cores to others on a shared machine. GRAVELWYN_SOAK_SEED reseeds the campaign's battles.
shards=${GRAVELWYN_SOAK_SHARDS:-$(nproc)}
# A shard that hangs is stopped and counted as failed, so that the run always ends.
for ((shard = 0; shard < shards; ++shard)); do
  GRAVELWYN_SOAK=1 GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard timeout --kill-after=1m 4h \
    build/sanitize/bin/gravelwyn-tests --gtest_filter='*Soak*' >"$logs/tests$shard.log" 2>&1 ||
    echo "soak failed $logs/tests$shard.log" >>"$logs/failures.log" &
done
wait

for reader in $(build/fuzz/bin/gravelwyn-fuzz); do
  mkdir "$logs/$reader"
  GRAVELWYN_READER=$reader build/fuzz/bin/gravelwyn-fuzz "$logs/$reader" -seed=1 -max_total_time=120 -timeout=10 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$logs/" >"$logs/$reader.log" 2>&1 ||
    echo "soak failed $logs/$reader.log" >>"$logs/failures.log" &
done
wait

awk '
  $1 == "soak" && $2 == "sum" { figure[$3] += $4 }
  $1 == "soak" && $2 == "set" && !seen[$3, $4]++ { ++figure[$3]; names[$3] = names[$3] " " $4 }
  $1 == "soak" && $2 == "failed" { ++figure["failures"]; print "Failed: see " $3 }
  $1 == "[" && $2 == "FAILED" && $3 == "]" && $4 ~ /Soak/ && !seen["test", $4]++ { sub(/,$/, "", $4); print "Failed test: " $4 }
  $1 == "stat::number_of_executed_units:" { figure["fuzz_runs"] += $2 }
  END {
    print "Screens:" names["screens_reached"]
    print "Battle modes:" names["battle_modes_reached"]
    count = split("levels_won hard_levels_won inputs screens_reached cuts kills fuzz_runs failures", order)
    for (i = 1; i <= count; ++i) print order[i] ": " figure[order[i]] + 0
    exit figure["failures"] > 0
  }' "$logs"/*.log
