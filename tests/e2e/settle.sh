# What the end-to-end scripts share for waiting on the program, sourced after $probe is
# set: the settle program beside the probe.
settle_tool=$(dirname "$probe")/settle

# Waits until the program has dealt with the input sent so far and painted what it asked
# for (window $1, default $window); false when it does not within 10 s or the window is
# gone.
settle() { "$settle_tool" "${1:-$window}" 2>/dev/null; }

# Waits until no visible window is titled $1 (a pattern, as xdotool search takes it).
window_gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  return 1
}

# Waits until window $1 (an id) is no longer shown: a box answered, before the next one
# that the program shows in its place is looked for.
window_closed() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.05
  done
  return 1
}
