#!/bin/sh
# hengdubao-convert.exe under Wine against the Linux hengdubao-convert, in a Wine prefix of its
# own (created once, then reused). Through pipes: every query of the query-language scenarios,
# in Chinese and English, gives the same bytes, errors and exit status as on Linux, also when
# the input starts with a byte order mark and ends its lines with CR LF. As arguments: Chinese
# reaches the program whole. In a real console (Wine's, on a tmux terminal) in code page 936 and
# in 65001: answers given for arguments and for typed queries read on the screen as on Linux, a
# character cut between two writes is shown whole, and the same line written as bare UTF-8
# bytes reads wrong in 936, as it would from a program that ignored the console.
# Usage: console-under-wine.sh CONVERT_EXE PROBE_EXE LINUX_CONVERT WORK_DIR
set -eu
exe=$(realpath "$1") probe=$(realpath "$2") linux=$(realpath "$3") work=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$work"
work=$(realpath "$work")

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX="$work/wine-prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
unset WINEPATH DISPLAY WAYLAND_DISPLAY
failures=0
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
p=$(windows_path "$probe") e=$(windows_path "$exe")
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if [ ! -f "$WINEPREFIX.ready" ]; then
    echo "Creating the Wine prefix $WINEPREFIX (once)"
    rm -rf "$WINEPREFIX"
    LANG=C.UTF-8 "$wine" wineboot --init >/dev/null 2>&1
    "$wineserver" -w
    touch "$WINEPREFIX.ready"
fi
# One Wine server for the whole test, which stays a minute after its last program (should the
# test be killed): one that ends a moment after its last program can meet the next program on
# its way out ("recvmsg: Connection reset by peer").
"$wineserver" -p60
# Each code page's console gets a tmux server of its own, its socket in the work folder.
tmux() { command tmux -S "$work/tmux-$codepage" -f /dev/null "$@" 2>/dev/null; }
cleanup() {
    for codepage in linux 936 65001; do tmux kill-server || true; done
    "$wineserver" -k || true
}
trap cleanup EXIT
# Wine's services start with the first program of a session and inherit its output: started
# here, detached, they cannot hold a test's pipe open.
LANG=C.UTF-8 "$wine" cmd /c exit </dev/null >/dev/null 2>&1

# --- Redirected: UTF-8 through pipes, the same bytes as on Linux -------------------------------
queries=$work/queries.txt scenario_queries=$work/scenario-queries.txt
sed -n 's/^find //p' "$root/tests/scenarios/query_language.replay" \
    "$root/tests/scenarios/find.replay" >"$scenario_queries"
cp "$scenario_queries" "$queries"
printf '%s\n' '' '5 ft 11 in' '5尺3寸 to 米' '一斤二两' >>"$queries"
# Bytes that are not UTF-8, and a long line that fills several reads.
printf '\377\376 米\n5 \355\240\200 米\n' >>"$queries"
printf '%05000d 米 to 厘米\n' 1 >>"$queries"
# The same queries as Notepad saves them: a byte order mark, CR LF line ends.
{ printf '\357\273\277'; sed 's/$/\r/' "$queries"; } >"$work/queries-bom-crlf.txt"

# Chinese, the C locale and an English one; Wine's own code page follows LANG too (936, 1252).
for lang in zh_CN.UTF-8 C en_US.UTF-8; do
    for format in plain --json --terse; do
        option=$format
        [ "$format" = plain ] && option=
        expected=$work/linux-$lang$option
        LANG=$lang LC_ALL= LC_MESSAGES= "$linux" $option <"$queries" >"$expected.out" \
            2>"$expected.err" && echo 0 >"$expected.status" || echo $? >"$expected.status"
        for input in queries queries-bom-crlf; do
            got=$work/wine-$lang$option-$input
            LANG=$lang LC_ALL= LC_MESSAGES= "$wine" "$exe" $option <"$work/$input.txt" \
                >"$got.out" 2>"$got.err" && echo 0 >"$got.status" || echo $? >"$got.status"
            for part in out err status; do
                cmp -s "$expected.$part" "$got.$part" ||
                    fail "LANG=$lang $format $input.txt: standard $part not as on Linux:" \
                        "diff $expected.$part $got.$part"
            done
        done
    done
done
grep -q '米' "$work/linux-zh_CN.UTF-8.out" || fail "the Chinese batch answered nothing in Chinese"
cmp -s "$work/linux-zh_CN.UTF-8.err" "$work/linux-C.err" &&
    fail "the errors are the same in Chinese and in the C locale"

# --- Arguments: the wide command line, not the ANSI argv ---------------------------------------
check_arguments() { # LANG ARG…
    lang=$1
    shift
    LANG=$lang "$linux" "$@" >"$work/args.linux" 2>&1 && echo 0 >>"$work/args.linux" ||
        echo $? >>"$work/args.linux"
    LANG=$lang "$wine" "$exe" "$@" >"$work/args.wine" 2>&1 </dev/null &&
        echo 0 >>"$work/args.wine" || echo $? >>"$work/args.wine"
    cmp -s "$work/args.linux" "$work/args.wine" ||
        fail "LANG=$lang arguments $*: not as on Linux:" \
            "$(diff "$work/args.linux" "$work/args.wine" | tr '\n' ' ')"
}
for lang in zh_CN.UTF-8 en_US.UTF-8; do
    check_arguments $lang 5尺3寸 to 米
    check_arguments $lang --terse 一斤二两 to 克
    check_arguments $lang --json 3分
    check_arguments $lang 两斤半
    check_arguments $lang 5寸3尺
done
# Under an English Windows the ANSI code page is 1252, which has no Chinese: there the C
# library's argv loses what the wide command line keeps.
args=$(LANG=en_US.UTF-8 "$wine" "$probe" args 5尺3寸 米 </dev/null)
[ "$args" = "$(printf '[5尺3寸]\n[米]')" ] || fail "wide arguments read as $(echo $args)"
argv=$(LANG=en_US.UTF-8 "$wine" "$probe" argv 5尺3寸 米 </dev/null)
[ "$argv" != "$args" ] || fail "the ANSI argv kept Chinese in code page 1252: proves nothing"

# --- The language without LANG: Windows' display language decides -----------------------------
# Wine takes Windows' display language from LANG; cmd's `set` then takes the variables out of
# the program's environment.
for case in zh_CN.UTF-8:zh_CN.UTF-8 en_US.UTF-8:C de_DE.UTF-8:C; do
    windows=${case%%:*} linux_lang=${case#*:}
    expected=$(LANG=$linux_lang "$linux" xyz 2>&1) || true
    got=$(LANG=$windows "$wine" cmd /c "set LANG=&set LC_ALL=&set LC_MESSAGES=&$e xyz" \
        </dev/null 2>&1) || true
    [ "$got" = "$expected" ] ||
        fail "a $windows Windows without LANG says '$(echo $got)', not '$(echo $expected)'"
done

# --- A real console, on a terminal of its own ----------------------------------------------------
# Wine started on a terminal gives its programs a console drawn on that terminal: the programs
# find GetConsoleMode working, so they read with ReadConsoleW and write with WriteConsoleW, and
# what they write is what the terminal shows (tmux's capture of its screen). Every scenario
# query typed at the prompt must leave the screen that the Linux program leaves on a terminal.
# Wine's console draws a character beyond the BMP as two replacement signs, so 𝄞 is left out
# of the checks here (the pipes above carry it).
answer=$(LANG=zh_CN.UTF-8 "$linux" 5尺3寸 to 米)
typed_answer=$(LANG=zh_CN.UTF-8 "$linux" 一斤二两 to 克)
typed_error=$(LANG=zh_CN.UTF-8 "$linux" xyz 2>&1 | head -n 1) || true
split_line='一字一写：5尺3寸 ¼ '
screen_of() { tmux capture-pane -p -J -S - -t console; }
# The prompt's part of a screen: from the first prompt on, without the prompts left empty (the
# last one, and the one Ctrl+D ended) and the runner's own lines. Blanks at a line's end are
# dropped: libedit, which draws the Linux prompt, may clear the rest of a line with them.
prompt_part() {
    sed -n '/^换算> /,$p' "$1" | sed 's/ *$//' |
        grep -v -e '^换算>$' -e '^换算> \^D$' -e '^@@ended' -e '^$'
}
type_queries() {
    while IFS= read -r query; do
        tmux send-keys -t console -l -- "$query"
        tmux send-keys -t console Enter
    done <"$scenario_queries"
    tmux send-keys -t console C-d Enter
}
wait_for() { # TEXT: waits, a minute at most, until the screen shows TEXT
    for _ in $(seq 600); do
        screen_of | grep -qF -- "$1" && return 0
        tmux has-session -t console || return 1
        sleep 0.1
    done
    return 1
}
# The Linux program on a terminal of the same size, typed at in the same way; its prompt's
# history goes to the work folder, not the user's.
codepage=linux
tmux new-session -d -s console -x 120 -y 40 \
    "XDG_STATE_HOME='$work/state' LANG=zh_CN.UTF-8 '$linux'; echo @@ended; sleep 600"
wait_for "换算>" && type_queries && wait_for "@@ended" || fail "the Linux program's prompt failed"
screen_of >"$work/console-linux.txt" || true
tmux kill-server || true
for codepage in 936 65001; do
    runner=$work/console-$codepage.sh screen=$work/console-$codepage.txt
    cat >"$runner" <<EOF
#!/bin/sh
export LANG=zh_CN.UTF-8 WINEPREFIX='$WINEPREFIX' WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES='$WINEDLLOVERRIDES'
'$wine' cmd /c 'chcp $codepage & $p split & $p bytes & $e 5尺3寸 to 米 & $e'
echo "@@ended \$?"
sleep 600
EOF
    chmod +x "$runner"
    tmux new-session -d -s console -x 120 -y 40 "$runner"
    if wait_for "换算>"; then  # the screen's capture drops trailing blanks
        type_queries
        wait_for "@@ended" || fail "code page $codepage: Ctrl+D did not end the prompt"
    else
        fail "code page $codepage: no prompt"
    fi
    screen_of >"$screen" || true
    see="(see $screen)"
    grep -q ": $codepage\$" "$screen" || fail "code page $codepage: chcp did not say $codepage $see"
    grep -qxF -- "$answer" "$screen" || fail "code page $codepage: no '$answer' for arguments $see"
    grep -qF -- "换算> 一斤二两 to 克" "$screen" ||
        fail "code page $codepage: the typed query is not shown $see"
    grep -qxF -- "$typed_answer" "$screen" ||
        fail "code page $codepage: no '$typed_answer' for the typed query $see"
    grep -qxF -- "$typed_error" "$screen" ||
        fail "code page $codepage: no '$typed_error' for xyz $see"
    prompt_part "$screen" >"$screen.prompt" || true
    prompt_part "$work/console-linux.txt" >"$work/console-linux.txt.prompt" || true
    cmp -s "$screen.prompt" "$work/console-linux.txt.prompt" ||
        fail "code page $codepage: the typed queries do not show as on Linux:" \
            "diff $work/console-linux.txt.prompt $screen.prompt"
    # The probe wrote its line one byte at a time, then the bytes of the same line unconverted:
    # only a console in 65001 reads those bytes as UTF-8.
    whole=$(grep -c "^$split_line" "$screen") || true
    case $codepage:$whole in
        936:1 | 65001:2) ;;
        *) fail "code page $codepage: $whole lines read '$split_line' $see" ;;
    esac
    tmux kill-server || true
done

# --- The program itself: a console program that needs no DLL beside it -------------------------
objdump=x86_64-w64-mingw32-objdump
"$objdump" -p "$exe" | grep -q '^Subsystem.*(Windows CUI)' || fail "$exe is not a console program"
dlls=$("$objdump" -p "$exe" | sed -n 's/^\tDLL Name: //p' | paste -sd ' ')
case $dlls in
    *lib*) fail "$exe needs DLLs beside it: $dlls" ;;
esac

if [ $failures -gt 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "hengdubao-convert.exe under Wine: the same bytes as on Linux through pipes" \
    "($(wc -l <"$queries") queries, Chinese and English, BOM and CR LF), the same answers to" \
    "Chinese arguments, the same screen as on Linux for $(wc -l <"$scenario_queries") queries" \
    "typed in a console in code pages 936 and 65001; imports $dlls"
