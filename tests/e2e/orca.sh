# Orca, the screen reader, speaking into a file: each utterance a line of
# $spoken. Source after common.sh, in a session bus of its own
# (dbus-run-session), on a desktop with a window manager.

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
spoken="$work/spoken.txt"
orca_pids=()
stop_orca() {
    local pid
    for pid in "${orca_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${orca_pids[@]}"; do
        for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    orca_pids=()
}
trap 'stop_orca; cleanup' EXIT

start_orca() {
    local speechd="$work/speechd"
    mkdir -p "$speechd/modules" "$work/data" "$work/config" "$work/cache"
    : >"$spoken"
    # No sound card: ALSA's null device takes the samples no module makes.
    cat >"$speechd/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogDir "$work"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "en"
CONF
    cat >"$speechd/modules/file.conf" <<CONF
GenericExecuteSynth "echo \'\$DATA\' >>$spoken"
AddVoice "en" "MALE1" "file"
GenericLanguage "en" "en" "utf-8"
CONF
    export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
    export GTK_MODULES=gail:atk-bridge
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    orca_pids+=($!)
    speech-dispatcher -s -t 0 -C "$speechd" >"$work/speechd.log" 2>&1 &
    orca_pids+=($!)
    gsettings set org.gnome.desktop.interface toolkit-accessibility true
    # Orca will not start beside another of the same user, such as the
    # user's own: among processes of its own it sees none.
    local alone=(unshare --pid --fork --mount-proc --kill-child)
    [ "$(id -u)" -eq 0 ] || alone=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
    "${alone[@]}" orca --debug-file="$work/orca-debug.txt" >"$work/orca.log" 2>&1 &
    orca_pids+=($!)
    heard "Screen reader on" 60 || fail "Orca did not start: $(cat "$work/orca.log")"
}

# Everything said since line $from of $spoken, on one line.
said_since() { tail -n +"$((from + 1))" "$spoken" | tr '\n' ' '; }

# Waits until Orca has said TEXT since the last mark, for at most TIMEOUT
# seconds (20 unless given).
heard() {
    local text=$1 timeout=${2:-20} i
    for ((i = 0; i < timeout * 10; i++)); do
        said_since | grep -qF -- "$text" && return 0
        sleep 0.1
    done
    return 1
}

# Marks the end of what was said so far.
mark_spoken() { from=$(wc -l <"$spoken"); }

# Presses the keys and fails unless Orca then says each TEXT.
# Usage: keys_heard "KEY..." TEXT...
keys_heard() {
    local keys=$1 text
    shift
    mark_spoken
    # One at a time: Orca speaks each key before what it does.
    for key in $keys; do
        xdotool key "$key"
        sleep 0.3
    done
    for text in "$@"; do
        heard "$text" || fail "after $keys Orca said: $(said_since)
            not: $text"
    done
    echo "$keys: $(said_since)"
}
from=0
