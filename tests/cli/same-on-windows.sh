#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs wem-cli's commands on the committed fixtures, some under names beyond ASCII, with two
# builds, the Linux one and the Windows one (through the command given, e.g. wine64), and
# compares what they give: every file written, stdout and the exit status byte for byte,
# stderr with the Windows path separator read as "/". Prints the differences and exits 1 when there are any; with
# WEM_KEEP_WORK set, the work folder (linux/, windows/) stays for a look.
#   tests/cli/same-on-windows.sh build/bin/wem-cli build-windows/bin/wem-cli.exe wine64
set -euo pipefail

linux_cli=$(realpath "$1")
windows_cli=$(realpath "$2")
runner=$3
fixtures=$(cd "$(dirname "$0")/../fixtures" && pwd)
work=$(mktemp -d)
if [[ -n ${WEM_KEEP_WORK:-} ]]; then
    echo "The work folder stays: $work"
else
    trap 'rm -rf "$work"' EXIT
fi

# The commands besides the played games: one a line, "< FILE" gives stdin, "> FILE" keeps
# stdout as FILE.
extra_commands() {
    local game
    for game in "$fixtures"/gamefiles/*.wem; do
        echo "copy $(basename "$game") copied-$(basename "$game")"
    done
    for game in "$fixtures"/games/classic/expected/*.wem; do
        local name
        name=$(basename "$game")
        echo "report $name --format markdown > $name.md"
        echo "report $name --format html > $name.html"
    done
    cat <<'EOF'
new a.wem
blank b.wem
copy - c.wem < v55.wem
copy v55.wem -
report - < 1902-spring-retreats.wem
resolve 1901-spring.wem standard.wem --orders spring-1901-moves.txt --rules standard --yes
next 1901-spring-moves.wem autumn.wem
check 1901-spring.wem --orders spring-1901-moves.txt
check 1902-autumn.wem --orders autumn-1902-moves.txt --rules standard
check 1901-spring.wem
paste ENG pasted.txt
paste FRA < pasted.txt
province-at < pixels.txt
province-at < bad-pixels.txt
map-check
--version
new --help
resolve --help
copy none.wem x.wem
--data nodir new x.wem
new no/such/folder/x.wem
new --zoom a.wem
copy v55.wem
new Игра-s01.wem
copy Игра-s01.wem 遊戲-Frühling.wem
resolve 1901-spring.wem Ωμέγα.wem --orders Züge-1901.txt --yes
report Ωμέγα.wem
check 遊戲-Frühling.wem --orders Züge-1901.txt
copy Ölfeld.wem 😀.wem
EOF
}

# Runs one command line with the program in the folder, as the shell would, appending its
# words, exit status and stderr to the folder's runs.log.
run() {
    local folder=$1 words=$2 stdin=/dev/null stdout
    shift 2
    count=$((count + 1))
    stdout="stdout-$count"
    if [[ $words == *" > "* ]]; then
        stdout=${words##* > }
        words=${words% > *}
    fi
    if [[ $words == *" < "* ]]; then
        stdin=${words##* < }
        words=${words% < *}
    fi
    local status
    # wem-cli says why on stderr whenever it fails, so a failure that printed nothing at all
    # is a start wine did not make (it happens now and then): tried again, a few times.
    for _ in 1 2 3 4 5; do
        status=0
        # shellcheck disable=SC2086 # the words are split as a shell splits them
        (cd "$folder" && "$@" $words <"$stdin" >"$stdout" 2>stderr) || status=$?
        if [[ $status == 0 || -s $folder/stderr || -s $folder/$stdout ]]; then
            break
        fi
    done
    {
        echo "== $words: status $status"
        cat "$folder/stderr"
    } >>"$folder/runs.log"
    rm "$folder/stderr"
}

# Plays the game folders' scripts and the extra commands with one build, in folder $1.
play() {
    local folder=$1
    shift
    local game line
    for game in classic clashes; do
        mkdir -p "$folder/$game"
        cp "$fixtures/games/$game"/*.txt "$folder/$game/"
        rm "$folder/$game/script.txt"
        count=0
        while read -r _ line; do
            run "$folder/$game" "$line" "$@"
        done < <(grep -v '^#' "$fixtures/games/$game/script.txt")
    done
    mkdir -p "$folder/extras"
    cp "$fixtures"/gamefiles/*.wem "$fixtures"/games/classic/expected/*.wem \
        "$fixtures"/games/classic/*.txt "$folder/extras/"
    printf 'England: A lon - NTH\r\nF edi to nwg, and F lvp - IRI\n' >"$folder/extras/pasted.txt"
    printf '10 10\n300 200\n612 480\n' >"$folder/extras/pixels.txt"
    printf '10 10\n10 x\n' >"$folder/extras/bad-pixels.txt"
    cp "$folder/extras/spring-1901-moves.txt" "$folder/extras/Züge-1901.txt"
    count=0
    while read -r line; do
        run "$folder/extras" "$line" "$@"
    done < <(extra_commands)
}

play "$work/linux" "$linux_cli"
# Wine reads the words and file names beyond ASCII in the charset of the locale.
play "$work/windows" env LC_ALL=C.UTF-8 "$runner" "$windows_cli"
for log in "$work"/windows/*/runs.log; do
    # shellcheck disable=SC1003 # tr reads '\\' as one backslash
    tr '\\' '/' <"$log" >"$log.read" && mv "$log.read" "$log"
done
if ! diff -r "$work/linux" "$work/windows"; then
    echo "wem-cli under Windows gives other files, output or statuses than on Linux" >&2
    exit 1
fi
files=$(find "$work/linux" -type f | wc -l)
commands=$(grep -c '^== ' "$work"/linux/*/runs.log | awk -F: '{ sum += $2 } END { print sum }')
echo "wem-cli gives the same on Windows: $commands commands, $files files compared"
