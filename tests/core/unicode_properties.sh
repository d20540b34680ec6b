#!/usr/bin/env bash
# The Unicode properties that the escaping rule looks up (core/unicode_tables), as lines of the
# Unicode Character Database itself, for the test that checks the rule against every code point:
#   unicode_properties.sh [UCD-FOLDER]        prints the test data (unicode_properties.txt)
#   unicode_properties.sh table [UCD-FOLDER]  prints the two tables' ranges, merged, for C++
# UCD-FOLDER is /usr/share/unicode (Debian's unicode-data) unless given.
set -euo pipefail
mode=data
if [ "${1:-}" = table ]; then
  mode=table
  shift
fi
ucd=${1:-/usr/share/unicode}
categories=$ucd/extracted/DerivedGeneralCategory.txt
core=$ucd/DerivedCoreProperties.txt
version=$(sed -n '1s/^# DerivedCoreProperties-\(.*\)\.txt$/\1/p' "$core")
if [ -z "$version" ] ||
  ! head -n1 "$categories" | grep -qxF "# DerivedGeneralCategory-$version.txt"; then
  echo "unicode_properties.sh: no Unicode data of one version in $ucd" >&2
  exit 1
fi

# The lines of the named properties, as the files hold them.
lines() {
  grep -E "^[0-9A-F.]+ +; (Cf|Zl|Zp|Mn|Mc|Me) " "$categories"
  grep -E "^[0-9A-F.]+ +; Default_Ignorable_Code_Point " "$core"
}

if [ "$mode" = data ]; then
  echo "# Unicode $version: the lines of DerivedGeneralCategory-$version.txt for Cf, Zl, Zp, Mn, Mc"
  echo "# and Me, then those of DerivedCoreProperties-$version.txt for" \
    "Default_Ignorable_Code_Point,"
  echo "# as tests/core/unicode_properties.sh writes them."
  lines
  exit 0
fi

# table: the escaped set (Zl, Zp, Cf and Default_Ignorable_Code_Point), then the combining
# marks (Mn, Mc, Me), each as sorted ranges with neighbours merged.
echo "// Unicode $version"
lines | awk '
  function hex(text,   i, value) {
    value = 0
    for (i = 1; i <= length(text); i++)
      value = value * 16 + index("0123456789ABCDEF", substr(text, i, 1)) - 1
    return value
  }
  function emit(set,   n, i, c, first, last, out) {
    n = 0
    for (c = 0; c <= 1114111; c++) {
      if (!(c in set)) continue
      if (n > 0 && c == last + 1) { last = c; continue }
      if (n > 0) out = out sprintf("{0x%04X, 0x%04X}, ", first, last)
      first = last = c; n++
    }
    out = out sprintf("{0x%04X, 0x%04X},", first, last)
    print out
  }
  {
    split($1, bounds, /\.\./)
    first = hex(bounds[1]); last = (2 in bounds) ? hex(bounds[2]) : first
    marks = $3 ~ /^M[nce]$/
    for (c = first; c <= last; c++) { if (marks) mark[c] = 1; else escaped[c] = 1 }
  }
  END { emit(escaped); emit(mark) }'
