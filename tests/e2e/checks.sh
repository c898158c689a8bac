# Sourced by the end-to-end scripts: counted checks and screenshot comparisons. The scripts set
# $work, the folder of the screenshots, and report "$passed passed, $failed failed" at the end.

passed=0
failed=0
# What a script started and must not outlive it: the programs whose numbers it adds to $pids, and
# its background jobs. A script that needs it sets `trap end_started EXIT`.
pids=()
end_started() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    kill $(jobs -p) 2>/dev/null || true
}
check() { # name, condition...
    local name=$1; shift
    if "$@"; then passed=$((passed + 1)); echo "PASS: $name"
    else failed=$((failed + 1)); echo "FAIL: $name"; fi
}

shot() { import -window root "$work/$1.png"; }
same_image() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = 0 ]; }
differs() { ! same_image "$@"; }
# Share (0..1) of a rectangle's pixels within 6 % of a colour.
share() { # shot colour w h x y
    convert "$work/$1.png" -crop "$3x$4+$5+$6" +repage -fuzz 6% -fill black -opaque "$2" \
        -fill white +opaque black -format '%[fx:1-mean]' info:
}
more_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
