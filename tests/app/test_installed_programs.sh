#!/usr/bin/env bash
# The programs as `cmake --install` leaves them, started as a user starts them:
# from an unrelated folder, with a fresh home, as real processes on an X
# server of the test's own. The start dialog is answered with keys; what the
# user then sees of the tables and logos is the new window's report in the
# report folder, whose logo addresses must name files that exist. Each case
# also shows that nothing was written into the installation or the folder the
# program was started from, and what the launcher said on standard error.
#
#   test_installed_programs.sh <cmake> <build folder>
#
# Every wait is for an event (a window, its focus, a file, a process end),
# checked every 50 ms and given up after RB_EVENT_WAIT_S seconds (60).
set -euo pipefail
cmake=$1
build=$(cd "$2" && pwd)
limit=${RB_EVENT_WAIT_S:-60}

work=$(mktemp -d "${TMPDIR:-/tmp}/installed-programs.XXXXXX")
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    chmod -R u+rwx "$work" 2>/dev/null || true
    [ -n "${RB_KEEP_WORK:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

failures=0
cases=0
case_name=""
fail() {
    echo "FAIL ${case_name}: $*" >&2
    return 1
}

# wait_for <what> <command...>: until the command succeeds; fails early when
# the program under test ($pid) has ended or the command returns 2 (it has
# seen that the event cannot come and said why).
wait_for() {
    local what=$1
    shift
    local end=$((SECONDS + limit)) status
    while :; do
        status=0
        "$@" || status=$?
        [ $status -ne 0 ] || return 0
        [ $status -ne 2 ] || return 1
        kill -0 "$pid" 2>/dev/null || fail "the program ended before $what" || return 1
        ((SECONDS < end)) || fail "no $what within ${limit} s" || return 1
        sleep 0.05
    done
}

# --- The installations -------------------------------------------------------
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log"
DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /opt/ovanta >>"$work/install.log"
"$cmake" --install "$build" --prefix "$work/readonly" >>"$work/install.log"
chmod -R a-w "$work/readonly"
# A folder on the user's PATH with links to the installed launchers.
mkdir "$work/linked"
ln -s "$work/prefix/bin/roundabout" "$work/prefix/bin/velmore" "$work/linked/"

# Where each tree keeps its launchers and its programs.
declare -A launchers=(
    [prefix]="$work/prefix/bin" [stage]="$work/stage/opt/ovanta/bin"
    [readonly]="$work/readonly/bin" [build]="$build/launchers" [linked]="$work/linked")
declare -A programs=(
    [prefix]="$work/prefix/lib/ovanta" [stage]="$work/stage/opt/ovanta/lib/ovanta"
    [readonly]="$work/readonly/lib/ovanta" [build]="$build/bin" [linked]="$work/prefix/lib/ovanta")

# Running as root, permissions bind only once the capabilities that pass over
# them are dropped; an ordinary user is bound anyway.
drop=()
[ "$(id -u)" -ne 0 ] || drop=(setpriv --bounding-set=-dac_override,-dac_read_search --)

# --- The X server --------------------------------------------------------------
exec {xfd}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>"$work/xvfb.log")
xvfb=$!
read -r -t "$limit" -u "$xfd" display || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"

# --- One case ---------------------------------------------------------------
# What a tree holds: every entry with its kind and mode, every file with its
# size and modification time.
snapshot() {
    { find "$1" -type d -printf '%P %y %m\n'; find "$1" ! -type d -printf '%P %y %m %s %T@\n'; } 2>/dev/null | sort
}
shipped_or_own() { if [ -f "$own/$1" ]; then echo "$own/$1"; else echo "$programs_dir/$1"; fi; }

start_dialog_focused() {
    local focus
    dialog=$(xdotool search --onlyvisible --name '^Ovanta$' 2>/dev/null | head -n 1)
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ -n "$dialog" ] && [ "$dialog" = "$focus" ]
}
# The new window has the focus. A box that takes it instead (a missing
# table, say) ends the wait at once.
new_window_focused() {
    local focus name
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    name=$(xdotool getwindowname "$focus" 2>/dev/null) || return 1
    case $name in
    *ROUNDABOUT1*) return 0 ;;
    Harnfeld-Ovanta* | "") return 1 ;; # the frame, before the new window shows
    esac
    [ "$focus" != "$dialog" ] || return 1
    fail "a window \"$name\" took the focus instead of the new window"
    return 2
}
# The help window shows the help file's own title once the help reader beside
# the program has read the file; one that cannot read it is titled by the
# file's name.
help_shown() {
    xdotool search --onlyvisible --name '^Ovanta Help$' >/dev/null 2>&1 && return 0
    if xdotool search --onlyvisible --name 'Tavrin2001Help' >/dev/null 2>&1; then
        fail "the help window could not read the help file"
        return 2
    fi
    return 1
}
report_written() { compgen -G "$home/.cache/Tavrin Temp/F_temp/[0-9]*.htm" >/dev/null; }
program_ended() { ! kill -0 "$pid" 2>/dev/null; }

# run_case <name> <edition> <tree> <surroundings> <expected exit> <launcher line>
#   surroundings: fresh | xdg (XDG_CONFIG_HOME set) | own-logo (the user has a
#   small logo of their own) | config-readonly | folder-unlistable |
#   folder-missing | folder-closed
#   expected exit: 0 (the program runs, makes a new window and is quit with
#   Ctrl+Q) or the launcher's own code when it cannot start the program
#   launcher line: what the launcher's one line says, "-" for no line
run_case() {
    case_name=$1
    local edition=$2 tree=$3 surroundings=$4 want_exit=$5 want_line=$6
    local dir="$work/cases/$case_name"
    home="$dir/home"
    own="$dir/own"
    programs_dir=${programs[$tree]}
    # The runtime folder keeps a short path, as /run/user/<uid> has: the
    # single-instance lock is a socket there, and socket addresses are short.
    cases=$((cases + 1))
    local start="$dir/start" run="$work/run$cases" launcher="${launchers[$tree]}/$edition"
    local config="$home/.config" as=()
    mkdir -p "$home" "$start" "$run" "$own"
    chmod 700 "$run"
    # The linked launchers are started by name, as a command typed in a shell.
    [ "$tree" != linked ] || launcher=$edition
    local envs=(PATH="$work/linked:$PATH" LANG=C.UTF-8 DISPLAY="$DISPLAY" HOME="$home" XDG_RUNTIME_DIR="$run"
        QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1)
    local v
    for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [ -z "${!v:-}" ] || envs+=("$v=${!v}")
    done

    local tree_root=${programs_dir%/lib/ovanta}
    local before_tree before_home
    before_tree=$(snapshot "$tree_root")

    case $surroundings in
    fresh) ;;
    xdg)
        config="$dir/config"
        envs+=(XDG_CONFIG_HOME="$config")
        ;;
    own-logo)
        # A small logo of the user's own (the shipped watermark, so it differs).
        mkdir -p "$config/Tavrin/Img"
        cp "$programs_dir/Harnfeld.gif" "$own/harnfeld_logo_s.gif"
        cp "$own/harnfeld_logo_s.gif" "$config/Tavrin/Img/harnfeld_logo_s.gif"
        ;;
    config-readonly)
        mkdir -p "$config"
        chmod 555 "$config"
        as=("${drop[@]}")
        ;;
    folder-unlistable)
        chmod 311 "$programs_dir"
        as=("${drop[@]}")
        ;;
    folder-missing) mv "$programs_dir" "$programs_dir.away" ;;
    folder-closed)
        chmod 000 "$programs_dir"
        as=("${drop[@]}")
        ;;
    esac
    [ "$tree" != readonly ] || as=("${drop[@]}")
    before_home=$(snapshot "$home")

    (cd "$start" && exec env -i "${envs[@]}" "${as[@]}" timeout -k 5 $((3 * limit)) "$launcher") \
        >"$dir/out" 2>"$dir/err" &
    pid=$!

    local ok=0
    if [ "$want_exit" -eq 0 ]; then
        # A program that did not come as far as its Ctrl+Q is ended here.
        check_running "$edition" "$config" "$surroundings" || { ok=1; kill "$pid" 2>/dev/null || true; }
    fi
    local status=0
    wait "$pid" || status=$?
    case $surroundings in
    folder-unlistable | folder-closed) chmod 755 "$programs_dir" ;;
    folder-missing) mv "$programs_dir.away" "$programs_dir" ;;
    esac
    [ "$status" -eq "$want_exit" ] || fail "exit status $status, expected $want_exit" || ok=1

    # The launcher's line, and nothing else from it.
    local lines
    lines=$(grep -c "^$edition: " "$dir/err" || true)
    if [ "$want_line" = - ]; then
        [ "$lines" -eq 0 ] || fail "unexpected launcher line: $(grep "^$edition: " "$dir/err")" || ok=1
    else
        [ "$lines" -eq 1 ] && grep "^$edition: " "$dir/err" | grep -qF "$want_line" ||
            fail "expected one line with \"$want_line\" on standard error, got: $(cat "$dir/err")" || ok=1
        if [ "$want_exit" -ne 0 ]; then
            [ "$(wc -l <"$dir/err")" -eq 1 ] || fail "more than one line on standard error: $(cat "$dir/err")" || ok=1
            [ "$(snapshot "$home")" = "$before_home" ] || fail "the home folder was changed" || ok=1
        fi
    fi

    [ "$(snapshot "$tree_root")" = "$before_tree" ] || fail "the installation was changed" || ok=1
    [ -z "$(ls -A "$start")" ] || fail "files appeared in the start folder: $(ls -A "$start")" || ok=1
    if [ -f "$own/harnfeld_logo_s.gif" ]; then
        cmp -s "$own/harnfeld_logo_s.gif" "$config/Tavrin/Img/harnfeld_logo_s.gif" ||
            fail "the user's own logo was changed" || ok=1
    fi
    if [ $ok -ne 0 ]; then
        sed 's/^/    | /' "$dir/err" >&2
        failures=$((failures + 1))
    else
        echo "PASS $case_name"
    fi
}

# The program runs: answer the start dialog with keys as a user does (the OK
# button has the focus in roundabout, Cancel in velmore), read the new
# window's report once the window has the focus, open the help with Ctrl+H,
# quit with Ctrl+Q.
check_running() {
    local edition=$1 config=$2 surroundings=$3
    wait_for "focused start dialog" start_dialog_focused || return 1
    if [ "$edition" = velmore ]; then xdotool key Tab Return; else xdotool key Return; fi
    wait_for "report of a new window" report_written || return 1
    wait_for "focused new window" new_window_focused || return 1
    local report srcs logo want ok=0
    report=$(compgen -G "$home/.cache/Tavrin Temp/F_temp/[0-9]*.htm" | head -n 1)
    srcs=$(grep -o ' src="[^"]*"' "$report" | sed 's/^ src="//; s/"$//' | sort -u)
    for logo in harnfeld_logo_s.gif Harnfeld.gif; do
        want="$config/Tavrin/Img/$logo"
        grep -qxF "$want" <<<"$srcs" || fail "the report does not name $want (it names: $srcs)" || ok=1
        if [ "$surroundings" = config-readonly ]; then
            [ ! -e "$want" ] || fail "$want exists in a config folder that cannot be written" || ok=1
        else
            cmp -s "$want" "$(shipped_or_own "$logo")" || fail "$want is missing or not the expected logo" || ok=1
        fi
    done
    xdotool key ctrl+h
    wait_for "help window" help_shown || return 1
    # Back to the frame, as a click on it would, to quit from there.
    xdotool search --onlyvisible --name 'ROUNDABOUT1' windowfocus --sync
    xdotool key ctrl+q
    wait_for "end of the program after Ctrl+Q" program_ended || return 1
    return $ok
}

# --- The cases -------------------------------------------------------------------
#        name                        edition    tree      surroundings       exit line
run_case prefix_roundabout           roundabout prefix    fresh              0    -
run_case prefix_velmore_xdgConfig    velmore    prefix    xdg                0    -
run_case staged_roundabout           roundabout stage     fresh              0    -
run_case readonly_velmore            velmore    readonly  fresh              0    -
run_case ownSmallLogo_roundabout     roundabout prefix    own-logo           0    -
run_case config_unwritable_velmore   velmore    prefix    config-readonly    0    "cannot place the report logos in $work/cases/config_unwritable_velmore/home/.config/Tavrin/Img: Permission denied"
run_case folder_unlistable_roundabout roundabout prefix   folder-unlistable  0    "cannot read the program folder $work/prefix/lib/ovanta; starting the program anyway"
run_case folder_missing_velmore      velmore    prefix    folder-missing     127  "the program folder $work/prefix/lib/ovanta is missing"
run_case folder_closed_roundabout    roundabout prefix    folder-closed      126  "cannot enter the program folder $work/prefix/lib/ovanta: Permission denied"
run_case linkOnPath_velmore         velmore    linked    fresh              0    -
run_case build_roundabout            roundabout build     fresh              0    -

if [ $failures -ne 0 ]; then
    echo "$failures case(s) failed" >&2
    exit 1
fi
