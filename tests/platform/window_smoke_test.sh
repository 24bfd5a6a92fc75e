#!/bin/bash
# Real-window test: runs the smoke program on a private X server, checks a
# screenshot of its first paint, drawing shown while a handler computes, the
# clicks queued meanwhile, the owner-drawn exit button, and Esc, Enter and Alt+F4.
# Usage: window_smoke_test.sh <smoke program>. Exits 77 (skip) only when no
# X server can be started.
set -u
driver=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

start_xvfb 1024x768x24
export SDL_AUDIODRIVER=dummy

# wait_for <pattern> [seconds]: until the app's log holds a matching line.
wait_for() {
    local limit=$(( ${2:-10} * 20 ))
    for _ in $(seq "$limit"); do
        grep -q -- "$1" "$work/app.log" && return 0
        sleep 0.05
    done
    fail "no '$1' in the log"
}

start_app() {
    : >"$work/app.log"
    setsid "$driver" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_for "^first frame"
}

# The app must end by itself with the given dialog result.
expect_end() {
    wait_for "^result $1\$" 5
    expect_exit 5 "after result $1"
}

# pixel <shot> <x> <y> <r,g,b>
pixel() {
    local got
    got=$(convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:)
    [ "$got" = "$4" ] || fail "$1 pixel ($2,$3) is $got, not $4"
}

# colours <shot> <geometry>: number of distinct colours in an area.
colours() { convert "$work/$1.png" -crop "$2" +repage -format "%k" info:; }

# First paint: background, grid line with its end pixel left out, star point,
# title and the exit button.
start_app
shot first
pixel first 10 10 200,170,0
pixel first 60 100 100,100,100
pixel first 449 100 100,100,100
pixel first 450 100 200,170,0
pixel first 60 99 200,170,0
pixel first 256 300 100,100,100
pixel first 600 500 240,240,240
pixel first 700 600 255,255,255
pixel first 815 634 105,105,105
pixel first 703 603 240,240,240
read -r _ tw th tx ty < <(grep '^title' "$work/app.log")
[ "$(colours first "${tw}x${th}+${tx}+${ty}")" -gt 2 ] || fail "no title ink"
[ "$(colours first "${tw}x20+${tx}+$((ty + th))")" -eq 1 ] || fail "title ink below its cell"

# A click draws at once through a client context, while its handler is
# still computing; clicks made meanwhile wait, then come in order.
xdotool mousemove 50 700 click 1
wait_for "^busy"
shot busy
pixel busy 50 700 255,0,0
xdotool mousemove 320 520 click 1
xdotool mousemove 340 540 click 1
grep -q "^done" "$work/app.log" && fail "the computing ended before the clicks were made"
wait_for "^click 340 540" 10
order=$(grep -E '^(busy|done|click)' "$work/app.log" | tr '\n' ' ')
[ "$order" = "click 50 700 busy done click 320 520 click 340 540 " ] || fail "order: $order"

# The exit button ends the dialog with its command.
xdotool mousemove 758 617 click 1
wait_for "^command 2"
expect_end 2

# Esc and Alt+F4 cancel, Enter is OK.
for case in "Escape 2" "alt+F4 2" "Return 1"; do
    set -- $case
    start_app
    xdotool mousemove 500 400 key "$1"
    wait_for "^command $2\$"
    expect_end "$2"
done

grep '^first frame' "$work/app.log"
echo "window smoke test passed"
