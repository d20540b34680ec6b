#!/usr/bin/env bash
# scripts/sign-win32.sh with a throwaway self-signed certificate made here: osslsigncode
# verifies both signed programs against that certificate (and not the unsigned ones), removing
# the signature gives back the unsigned bytes (those SHA256SUMS covers), a time-stamp server
# that cannot be reached fails the signing and leaves the file as it was, and the signed
# kestrova-check.exe prints under Wine what the unsigned one prints.
#   signing.sh SOURCE_DIR KESTROVA_EXE KESTROVA_CHECK_EXE
set -uo pipefail
source_dir=$1 monitor_exe=$2 check_exe=$3
# shellcheck source-path=SCRIPTDIR source=../win32/e2e/desktop.sh
source "$source_dir/tests/win32/e2e/desktop.sh"
set +e
# shellcheck source-path=SCRIPTDIR source=../harness/checks.sh
source "$source_dir/tests/harness/checks.sh"

keys=$e2e_work/keys unsigned=$e2e_work/unsigned signed=$e2e_work/signed
mkdir -p "$keys" "$unsigned" "$signed"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Kestrova test signer" \
  -addext extendedKeyUsage=codeSigning -keyout "$keys/key.pem" -out "$keys/cert.pem" \
  >"$keys/openssl.log" 2>&1 || { cat "$keys/openssl.log"; fail "no test certificate"; }
cp "$monitor_exe" "$unsigned/kestrova.exe" && cp "$check_exe" "$unsigned/kestrova-check.exe"
cp "$unsigned"/*.exe "$signed/"

sign() { "$source_dir/scripts/sign-win32.sh" --cert "$keys/cert.pem" --key "$keys/key.pem" "$@"; }
verifies() { osslsigncode verify -CAfile "$keys/cert.pem" -in "$1" >"$e2e_work/verify.log" 2>&1; }

both_verify() {
  if ! sign "$signed/kestrova.exe" "$signed/kestrova-check.exe" ||
    ! verifies "$signed/kestrova.exe" || ! verifies "$signed/kestrova-check.exe"; then
    cat "$e2e_work/verify.log"
    return 1
  fi
}
unsigned_once_removed() {
  local program
  for program in kestrova kestrova-check; do
    osslsigncode remove-signature -in "$signed/$program.exe" -out "$e2e_work/$program.removed.exe" \
      >/dev/null && cmp "$unsigned/$program.exe" "$e2e_work/$program.removed.exe" || return 1
  done
}
unsigned_fail() { ! verifies "$unsigned/kestrova.exe" && ! verifies "$unsigned/kestrova-check.exe"; }

unreachable_time_stamp_leaves_file() {
  cp "$unsigned/kestrova-check.exe" "$e2e_work/stamped.exe"
  ! sign --timestamp http://127.0.0.1:9/ "$e2e_work/stamped.exe" 2>"$e2e_work/stamp.log" &&
    grep -qi 'timestamp' "$e2e_work/stamp.log" &&
    cmp -s "$unsigned/kestrova-check.exe" "$e2e_work/stamped.exe" &&
    [ ! -e "$e2e_work/stamped.exe.signing" ]
}

# run_check FOLDER: what kestrova-check.exe of FOLDER prints beside a Path.txt, and its status.
run_check() {
  cp "$1/kestrova-check.exe" "$app_dir/kestrova-check.exe"
  (cd "$app_dir" && wine kestrova-check.exe 2>&1)
  echo "exit status $?"
}

signed_check_prints_the_same() {
  local before after
  before=$(run_check "$unsigned") after=$(run_check "$signed")
  echo "unsigned and signed kestrova-check.exe print: $before" | tr -d '\r'
  [ "$before" = "$after" ] && grep -q 'exit status 0' <<<"$before"
}

start_wine
write_path_txt
write_every_status "1,0,-1,1,250.75" "0,1,1,1,-12.5"

check "the signed programs verify against the certificate" both_verify
check "the unsigned programs do not" unsigned_fail
check "without their signature, the signed programs are the unsigned ones" unsigned_once_removed
check "--timestamp reaches osslsigncode; a failure leaves the file unsigned" \
  unreachable_time_stamp_leaves_file
check "the signed kestrova-check.exe prints what the unsigned one prints" \
  signed_check_prints_the_same

checks_summary "signing"
