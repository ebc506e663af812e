#!/usr/bin/env bash
# The boxes' three ways of writing in the real window, under Xvfb with a window manager: classic
# (the default), exact with nine decimals and exact with six significant digits, each in zh_CN
# and in de_DE (a decimal comma), and the fields' menu that chooses them. The choice is put in a
# settings file of the run's own, and the amount typed through the find box:
#   writing-screenshots.sh HENGDUBAO OUTDIR
# Needs Xvfb, openbox, xdotool and ImageMagick's import (make screenshots installs them).
set -euo pipefail
app=$(realpath "$1")
out=$2
mkdir -p "$out"
work=$(mktemp -d)
display=:$((70 + RANDOM % 20))
Xvfb "$display" -screen 0 1100x700x24 -nolisten tcp &
xvfb=$!
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox &
sleep 1

# shot NAME LOCALE SETTINGS QUERY [menu]: the window after QUERY's first answer is chosen.
shot() {
    local name=$1 locale=$2 settings=$3 query=$4 menu=${5:-}
    local home="$work/$name"
    mkdir -p "$home/hengdubao"
    printf '%b' "$settings" >"$home/hengdubao/hengdubao.conf"
    LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8 XDG_CONFIG_HOME=$home "$app" --query "$query" &
    local pid=$!
    local window
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    xdotool windowactivate --sync "$window"
    sleep 1
    xdotool key --window "$window" Return # the first answer: the amount typed into its box
    sleep 0.5
    if [ -n "$menu" ]; then
        # a right click on the 米 box, then the writing submenu opened with the keyboard
        xdotool mousemove --window "$window" 70 140 click 3
        sleep 0.5
        xdotool mousemove --window "$window" 110 294 # onto 数字, which opens its submenu
        sleep 1
    fi
    import -silent -window root "$work/$name.png"
    convert "$work/$name.png" -fuzz 3% -trim +repage "$out/$name.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

classic=''
exact='[boxes]\nexact=true\nsignificantDigits=0\n'
digits='[boxes]\nexact=true\nsignificantDigits=6\n'
for locale in zh_CN de_DE; do
    shot "writing-classic-$locale" "$locale" "$classic" "1.5 m"
    shot "writing-exact-$locale" "$locale" "$exact" "1.5 m"
    shot "writing-digits-$locale" "$locale" "$digits" "1.5 m"
done
shot writing-menu zh_CN "$exact" "1.5 m" menu
echo "screenshots in $out"
