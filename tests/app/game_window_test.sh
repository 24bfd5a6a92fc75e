#!/bin/bash
# The whole game in a real window on a private X server: the window as the
# desktop sees it when it maps (its first frame, its own task-bar entry, its
# icon), black's stone on the centre and white's answer beside it, every
# stone whole in every grab, the record file, a held button dragged off and
# back, the exit button, Esc, Enter, Alt+F4 and SIGTERM, and the warning on
# displays of 8, 15 and 16 bits.
# Usage: game_window_test.sh <nalo> <map_probe> <grab_probe>. Exits 77 (skip)
# only when no X server can be started.
set -u
nalo=$1
probe=$2
grab=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

export SDL_AUDIODRIVER=dummy
export XDG_STATE_HOME="$work/state"

# colour <shot> <x> <y>: r,g,b of one pixel.
colour() {
    convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# pixel <shot> <x> <y> <r,g,b>
pixel() {
    local got
    got=$(colour "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$1 pixel ($2,$3) is $got, not $4"
}

# until_pixel <x> <y> <r,g,b> <seconds>: screenshots until the pixel shows.
until_pixel() {
    local end=$((SECONDS + $4))
    while [ "$SECONDS" -lt "$end" ]; do
        shot wait
        [ "$(colour wait "$1" "$2")" = "$3" ] && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
        sleep 0.1
    done
    fail "pixel ($1,$2) never showed $3"
}

start_app() {
    : >"$work/app.log"
    setsid "$nalo" >"$work/app.log" 2>&1 </dev/null &
    app_pid=$!
}

# On 1920 x 1080: CellSize 69, SunRadius 23, lines from 43 to 1009, the
# panel from x = 1042, its centre at 1481, the exit button at y 928 to 963.
board=200,170,0
panel=239,235,213
start_xvfb 1920x1080x24
# The moment the window maps, the board and the panel are already there; the
# window is no one's transient and has the program's icon.
"$probe" 10,10 1919,0 >"$work/map.log" 2>&1 &
probe_pid=$!
for _ in $(seq 100); do
    grep -q '^ready' "$work/map.log" && break
    sleep 0.05
done
start_app
wait "$probe_pid" || fail "no window mapped: $(cat "$work/map.log")"
grep -qx "colours $board $panel" "$work/map.log" || fail "mapped showing: $(cat "$work/map.log")"
grep -qx "transient-for none" "$work/map.log" || fail "mapped as: $(cat "$work/map.log")"
grep -qx "icon 16x16 32x32 48x48 64x64" "$work/map.log" || fail "mapped with: $(cat "$work/map.log")"
until_pixel 10 10 "$board" 30
until_pixel 1919 0 "$panel" 5
shot first
pixel first 43 73 100,100,100
pixel first 1009 73 100,100,100
pixel first 523 523 100,100,100
pixel first 1423 928 255,255,255
[ -e "$XDG_STATE_HOME/nalo/RVX.txt" ] && fail "a record file before any stone"

# Black on the centre; white answers on one of its neighbours at once.
xdotool mousemove 526 526 click 1
white=
end=$((SECONDS + 20))
while [ -z "$white" ] && [ "$SECONDS" -lt "$end" ]; do
    shot turn
    for d in "-1 -1" "0 -1" "1 -1" "-1 0" "1 0" "-1 1" "0 1" "1 1"; do
        set -- $d
        x=$((526 + 69 * $1)) y=$((526 + 69 * $2))
        # The newest stone carries white's mark ring.
        if [ "$(colour turn $((x + 23)) $((y - 1)))" = "0,0,200" ]; then
            white="$x $y"
        fi
    done
done
[ -n "$white" ] || fail "no white stone beside the centre"
set -- $white
pixel turn "$(($1 + 1))" "$(($2 - 1))" 252,252,252
# Black's stone has lost its mark: grey rings from 100 at the edge.
pixel turn 549 525 100,100,100
pixel turn 527 525 188,188,188

record=$(od -An -v -tx1 "$XDG_STATE_HOME/nalo/RVX.txt" | tr -s ' \n' ' ')
[ "$record" = " 10 00 00 00 07 00 00 00 07 00 00 00 00 00 00 00 00 00 00 00 " ] ||
    fail "record file:$record"
[ "$(stat -c %a "$XDG_STATE_HOME/nalo")" = 700 ] || fail "record directory not private"

# Every stone is seen whole: while black plays four more stones and white
# answers each, grabs of the middle of the board as fast as the server
# answers never catch the white disc that each ring of a stone starts as.
"$grab" 250 250 550 550 8 >"$work/grab.log" 2>&1 &
grab_pid=$!
for _ in $(seq 100); do
    grep -q '^ready' "$work/grab.log" && break
    sleep 0.05
done
for p in "5 5" "9 9" "5 9" "9 5"; do
    set -- $p
    xdotool mousemove $((43 + 69 * $1)) $((43 + 69 * $2)) click 1
    sleep 1.5
done
wait "$grab_pid" || fail "grab probe: $(cat "$work/grab.log")"
read -r _ grabs _ white < <(grep '^grabs' "$work/grab.log")
[ "${grabs:-0}" -ge 100 ] || fail "only ${grabs:-0} grabs"
[ "$white" = 0 ] || fail "$white of $grabs grabs caught a stone half drawn"
shot stones
for p in "5 5" "9 9" "5 9" "9 5"; do
    set -- $p
    [ "$(colour stones $((43 + 69 * $1 + 5)) $((43 + 69 * $2 + 5)))" != "$board" ] ||
        fail "no stone at $1,$2"
done

# A held button shows its pushed frame only while the pointer is on it; let
# go off it, it does nothing.
xdotool mousemove 1481 945 mousedown 1
until_pixel 1423 928 105,105,105 5
xdotool mousemove 1481 1000
until_pixel 1423 928 255,255,255 5
xdotool mousemove 1530 960
until_pixel 1423 928 105,105,105 5
xdotool mousemove 1600 945 mouseup 1
until_pixel 1423 928 255,255,255 5
sleep 0.3
kill -0 "$app_pid" 2>/dev/null || fail "let go off the exit button, the program ended"

# The exit button ends the program.
xdotool mousemove 1481 945 click 1
expect_exit 5

# So do Esc, Enter and Alt+F4.
for key in Escape Return alt+F4; do
    start_app
    until_pixel 10 10 "$board" 30
    xdotool mousemove 500 400 key "$key"
    expect_exit 5
done

# SIGTERM, as a desktop sends it at log-out, ends it at once.
start_app
until_pixel 10 10 "$board" 30
kill -TERM "$app_pid"
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$app_pid" 2>/dev/null && fail "still running after SIGTERM"
app_pid=
stop_xvfb

# Displays of 8, 15 and 16 bits per pixel: the warning on light grey (as
# near 230 as the display shows it) for four seconds, then the end.
for depth in 8:230,230,230 15:230,230,230 16:230,231,230; do
    grey=${depth#*:}
    depth=${depth%%:*}
    start_xvfb 1366x768x$depth
    start_app
    until_pixel 1300 700 "$grey" 30
    shot warning
    pixel warning 10 10 "$grey"
    red=$(convert "$work/warning.png" -crop 900x60+200+260 +repage -depth 8 txt:- |
        grep -cE '\((2[0-9][0-9]),([0-9]|[1-5][0-9]),([0-9]|[1-5][0-9])\)')
    [ "$red" -gt 200 ] || fail "no red warning text at depth $depth ($red pixels)"
    expect_exit 10 "at depth $depth"
    stop_xvfb
done

echo "game window test passed"
