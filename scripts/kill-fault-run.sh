#!/usr/bin/env bash
# Kills and faults against the lab's record: vexa-cli killed (SIGKILL) at random moments while it
# saves a project, sends the queue, imports a project and changes the standards library, from two
# workstations sharing one lab history; between them saves into a history the user may not write
# and onto a full disk. Then each workstation syncs once, and the run checks that every project
# on disk has each of its samples in the history exactly once, and that no standard has the same
# content under two versions. Prints a table of what was done and found; exit 1 on any loss or
# duplicate.
#   scripts/kill-fault-run.sh [ROUNDS] [BUILD_DIR]     (120 rounds, build/test by default)
set -euo pipefail
rounds="${1:-120}"
build="${2:-build/test}"
cli="$(cd "$build" && pwd)/cli/vexa-cli"
work="$(mktemp -d)"
trap 'chmod -R u+rwX "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/ws1" "$work/ws2" "$work/lab"
chmod 777 "$work/ws1" "$work/ws2" "$work/lab"
for ws in ws1 ws2; do
    echo "history=sqlite://$work/lab/lab.sqlite" >"$work/$ws/vexa-cm.ini"
done

# A capture of $1 records measured on day $2, every X its own (seed $3).
capture() {
    awk -v n="$1" -v d="$2" -v s="$3" 'BEGIN {
        for (k = 1; k <= n; k++)
            printf "##%04d 2026-02-%02d X=%.2f Y=83.20 Z=88.80 stdL=93.10 stdA=-0.79 stdB=0.31 " \
                   "stdl=91.21 stda=-0.78 stdb=0.28 dE=0.51 dEh=0.51\r\n", k, d, 40 + s * 0.37 + k * 0.01
    }'
}

# vexa-cli as an ordinary user (nobody when run as root), for permissions that hold.
as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups "$cli" "$@"
    else
        "$cli" "$@"
    fi
}

declare -A runs=() killed=()
kill_within=150 # ms: most runs here take longer
saved_ok=0 readonly_runs=0 readonly_set_aside=0 full_runs=0 full_set_aside=0
seed=0

# Runs vexa-cli in $1 with the rest as arguments and kills it after a random moment within the
# span a run takes here.
run_killed() {
    local ws="$1" what="$2"
    shift 2
    runs[$what]=$((${runs[$what]:-0} + 1))
    (cd "$work/$ws" && exec "$cli" "$@" >/dev/null 2>&1) &
    local pid=$!
    sleep "0.$(printf '%03d' $((RANDOM % kill_within)))"
    if kill -KILL "$pid" 2>/dev/null; then killed[$what]=$((${killed[$what]:-0} + 1)); fi
    wait "$pid" 2>/dev/null || true
}

for ((round = 1; round <= rounds; round++)); do
    ws="ws$((RANDOM % 2 + 1))"
    seed=$((seed + 1))
    case $((RANDOM % 4)) in
        0)
            capture $((2000 + RANDOM % 6000)) $((seed % 28 + 1)) "$seed" >"$work/$ws/c$seed.dat"
            run_killed "$ws" save convert "c$seed.dat" "p$seed.col"
            ;;
        1) run_killed "$ws" send history sync ;;
        2)
            project="$(cd "$work/$ws" && ls p*.col 2>/dev/null | shuf -n 1 || true)"
            if [ -n "$project" ]; then
                run_killed "$ws" import history import "$project"
            else
                run_killed "$ws" send history sync
            fi
            ;;
        3)
            name="S$((RANDOM % 4))"
            L="$((50 + RANDOM % 40)).$((RANDOM % 100))"
            if (cd "$work/$ws" && "$cli" standards show "$name" >/dev/null 2>&1); then
                run_killed "$ws" standards standards change "$name" --lab "$L" 0 1
            else
                run_killed "$ws" standards standards add "$name" --lab "$L" 0 1
            fi
            ;;
    esac
    # Every tenth round, a fault instead of a kill: the history read-only, then the disk full.
    if ((round % 10 == 0)); then
        seed=$((seed + 1))
        capture 200 $((seed % 28 + 1)) "$seed" >"$work/ws1/c$seed.dat"
        chmod 666 "$work/ws1/c$seed.dat"
        if [ -f "$work/lab/lab.sqlite" ]; then
            # The user's own queue, a history they may not write.
            chmod 666 "$work/ws1"/history-queue.sqlite* 2>/dev/null || true
            chmod 444 "$work/lab/lab.sqlite"
            chmod 755 "$work/lab"
            readonly_runs=$((readonly_runs + 1))
            out="$(cd "$work/ws1" && as_user convert "c$seed.dat" "p$seed.col" 2>&1 || true)"
            case "$out" in *"set aside"*) readonly_set_aside=$((readonly_set_aside + 1)) ;; esac
            chmod 666 "$work/lab/lab.sqlite"
            chmod 777 "$work/lab"
        fi
        seed=$((seed + 1))
        capture 2000 $((seed % 28 + 1)) "$seed" >"$work/ws2/c$seed.dat"
        full_runs=$((full_runs + 1))
        out="$(cd "$work/ws2" && (trap '' XFSZ; ulimit -f 96; exec "$cli" convert "c$seed.dat" "p$seed.col") 2>&1 || true)"
        case "$out" in *"set aside"*) full_set_aside=$((full_set_aside + 1)) ;; esac
    fi
done

# Whatever waits goes now; the standards too.
for ws in ws1 ws2; do
    chmod -R u+rw "$work/$ws"
    for _ in 1 2 3; do (cd "$work/$ws" && "$cli" history sync >/dev/null 2>&1) && break; done
    (cd "$work/$ws" && "$cli" standards list >/dev/null 2>&1) || true
done
(cd "$work/ws1" && "$cli" standards list >/dev/null 2>&1) || true

# Every project on disk, each sample once in the history.
projects=0 samples=0 missing=0 duplicated=0
for ws in ws1 ws2; do
    for project in "$work/$ws"/p*.col; do
        [ -f "$project" ] || continue
        projects=$((projects + 1))
        have="$(cd "$work/$ws" && "$cli" show "$(basename "$project")" | wc -l)"
        rows="$(cd "$work/$ws" && "$cli" history query --project "$project" | tail -n +2)"
        recorded="$(printf '%s' "$rows" | grep -c . || true)"
        distinct="$(printf '%s' "$rows" | cut -f2,3 | sort -u | grep -c . || true)"
        samples=$((samples + have))
        [ "$distinct" -lt "$have" ] && missing=$((missing + have - distinct))
        [ "$recorded" -gt "$distinct" ] && duplicated=$((duplicated + recorded - distinct))
    done
done

# No standard with the same content under two versions, and both workstations as the lab.
(cd "$work/ws1" && "$cli" standards export "$work/ws1.csv" >/dev/null 2>&1)
(cd "$work/ws2" && "$cli" standards export "$work/ws2.csv" >/dev/null 2>&1)
versions="$(tail -n +2 "$work/ws1.csv" | grep -c . || true)"
dup_versions="$(tail -n +2 "$work/ws1.csv" | awk -F, '{ key = $1; for (i = 3; i <= 17; i++) key = key "," $i; print key }' | sort | uniq -d | grep -c . || true)"
same_libraries=yes
cmp -s <(cut -d, -f1-17 "$work/ws1.csv") <(cut -d, -f1-17 "$work/ws2.csv") || same_libraries=no

printf '\n%-24s %6s %8s\n' "operation" "runs" "killed"
for what in save send import standards; do
    printf '%-24s %6s %8s\n' "$what" "${runs[$what]:-0}" "${killed[$what]:-0}"
done
printf '%-24s %6s %8s\n' "history read-only" "$readonly_runs" "-"
printf '%-24s %6s %8s\n' "disk full (96 KB)" "$full_runs" "-"
printf '\n%-44s %s\n' "projects on disk" "$projects"
printf '%-44s %s\n' "their samples" "$samples"
printf '%-44s %s\n' "samples missing from the history" "$missing"
printf '%-44s %s\n' "samples in the history more than once" "$duplicated"
printf '%-44s %s\n' "\"set aside\" said under a fault" "$((readonly_set_aside + full_set_aside))"
printf '%-44s %s\n' "standard versions in the lab" "$versions"
printf '%-44s %s\n' "standard versions with the same content" "$dup_versions"
printf '%-44s %s\n' "both workstations' libraries as one" "$same_libraries"
if ((missing + duplicated + dup_versions + readonly_set_aside + full_set_aside > 0)) ||
    [ "$same_libraries" != yes ]; then
    exit 1
fi
