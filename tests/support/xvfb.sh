# Shared by the real-window test scripts: a scratch folder $work, a private
# X server started with -displayfd, the program under test in its own process
# group, and the clean-up of both. Sourced after `set -u`; exits 77 (skip)
# only when no X server can be started. The program's output goes to
# $work/app.log.
work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
    # Each runs in its own process group: end the whole group, and reap it.
    if [ -n "$app_pid" ]; then
        kill -KILL -- "-$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -f "$work/app.log" ] && sed 's/^/  app: /' "$work/app.log"
    exit 1
}

stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill -TERM -- "-$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    fi
}

# start_xvfb <width>x<height>x<depth>: a screen of that size as $DISPLAY.
start_xvfb() {
    rm -f "$work/display"
    setsid Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$work/display" ]; then
        echo "SKIP: Xvfb could not start"
        sed 's/^/  xvfb: /' "$work/xvfb.log"
        exit 77
    fi
    export DISPLAY=":$(head -n 1 "$work/display")"
}

# expect_exit <seconds> [what]: the program ends by itself within that time,
# successfully; `what` ends the failure messages.
expect_exit() {
    for _ in $(seq $(($1 * 20))); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$app_pid" 2>/dev/null && fail "still running${2:+ $2}"
    wait "$app_pid" || fail "exit status $?${2:+ $2}"
    app_pid=
}

shot() { import -window root "$work/$1.png" || fail "no screenshot"; }

if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed"
    exit 77
fi
