#!/usr/bin/env bash
# Signs Windows programs in place with an Authenticode signature (SHA-256) made by osslsigncode
# from a certificate and its private key, both PEM; with --timestamp, an RFC 3161 time-stamp
# server at URL countersigns, so that the signature stays valid after the certificate expires.
#   scripts/sign-win32.sh --cert CERT.pem --key KEY.pem [--timestamp URL] FILE.exe...
# Each file is replaced only by its complete signed copy: a failure leaves it as it was.
# Needs osslsigncode (Debian's package of that name). The release's SHA256SUMS
# (scripts/release.sh) are those of the unsigned programs, which anyone can build again.
set -euo pipefail
usage() {
  echo "usage: scripts/sign-win32.sh --cert CERT.pem --key KEY.pem [--timestamp URL] FILE.exe..." >&2
  exit 2
}
cert='' key='' timestamp=()
while [ $# -gt 0 ]; do
  case $1 in
    --cert) [ $# -ge 2 ] || usage; cert=$2; shift 2 ;;
    --key) [ $# -ge 2 ] || usage; key=$2; shift 2 ;;
    --timestamp) [ $# -ge 2 ] || usage; timestamp=(-ts "$2"); shift 2 ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
done
if [ -z "$cert" ] || [ -z "$key" ] || [ $# = 0 ]; then usage; fi
command -v osslsigncode >/dev/null || { echo "sign-win32: osslsigncode is not installed" >&2; exit 1; }

signed='' log=$(mktemp)
trap 'rm -f "$signed" "$log"' EXIT
for file in "$@"; do
  signed=$file.signing
  rm -f "$signed"  # osslsigncode writes no file that is there already
  osslsigncode sign -certs "$cert" -key "$key" -h sha256 -n Kestrova "${timestamp[@]}" \
    -in "$file" -out "$signed" >"$log" 2>&1 ||
    { cat "$log" >&2; echo "sign-win32: FAIL: $file is left unsigned" >&2; exit 1; }
  chmod --reference="$file" "$signed"
  mv -f "$signed" "$file"
  echo "sign-win32: signed $file"
done
