# shellcheck shell=bash
# Sourced by the end-to-end harnesses: the text of a window as a person reads it, from a
# screenshot read back by tesseract. The sourcing script has sourced harness.sh (fail, pass).

# words_of: the words of standard input, one a line: runs of ASCII letters and digits, in
# capitals, with the letters that optical reading takes for digits (O, I, L) as those digits.
words_of() {
  LC_ALL=C tr -cs '[:alnum:]' '\n' | LC_ALL=C tr '[:lower:]' '[:upper:]' | LC_ALL=C tr 'OIL' '011' |
    sed '/^$/d'
}

# read_window_text WINDOW WORK_DIR: what tesseract reads in a screenshot of WINDOW, enlarged
# three times, as its fonts then read back word for word.
read_window_text() {
  local window=$1 shot=$2/screen-text
  import -window "$window" "$shot.png" || fail "no screenshot of window $window"
  convert "$shot.png" -resize 300% -colorspace gray "$shot-large.png"
  tesseract "$shot-large.png" - 2>/dev/null || fail "tesseract did not read $shot-large.png"
}

# missing_words EXPECTED READ: the first word of EXPECTED, and those after it, that READ does not
# hold in the same order (other words may come between); nothing when READ holds them all. A
# word read with up to one character in four wrong, left out or added counts: Wine's small
# font reads back with a letter or two mistaken in a long word, and a hidden word is not read
# at all.
missing_words() {
  awk 'function distance(a, b,    i, j, la, lb, d, cost) {
         la = length(a); lb = length(b)
         for (i = 0; i <= la; i++) d[i, 0] = i
         for (j = 0; j <= lb; j++) d[0, j] = j
         for (i = 1; i <= la; i++)
           for (j = 1; j <= lb; j++) {
             cost = substr(a, i, 1) != substr(b, j, 1)
             d[i, j] = d[i - 1, j - 1] + cost
             if (d[i - 1, j] + 1 < d[i, j]) d[i, j] = d[i - 1, j] + 1
             if (d[i, j - 1] + 1 < d[i, j]) d[i, j] = d[i, j - 1] + 1
           }
         return d[la, lb]
       }
       NR == FNR { read[++reads] = $0; next }
       { while (at < reads && distance(read[at + 1], $0) > int(length($0) / 4)) at++
         if (at >= reads) { missing = 1 } else { at++ }
         if (missing) print }' <(words_of <<<"$2") <(words_of <<<"$1")
}

# expect_text_shown WINDOW EXPECTED WORK_DIR: every word of EXPECTED is on the screen in WINDOW,
# in order. A box is read again, up to five times, while it may still be drawing.
expect_text_shown() {
  local window=$1 expected=$2 work=$3 read missing
  for _ in 1 2 3 4 5; do
    read=$(read_window_text "$window" "$work")
    missing=$(missing_words "$expected" "$read")
    [ -n "$missing" ] || return 0
    sleep 0.5
  done
  fail "the window does not show: $(tr '\n' ' ' <<<"$missing")
expected: $expected
read: $read"
}
