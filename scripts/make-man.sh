#!/usr/bin/env bash
# Writes the uvo96(1) man page from the program's own --help texts:
#   scripts/make-man.sh path/to/uvo96 OUT.1
set -euo pipefail
exe="$1"
out="$2"
version=$("$exe" --version | awk '{print $2}')

# Roff: a leading dot or apostrophe would be a request; backslashes are escapes.
roff() { sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"; }

{
  echo ".TH UVO96 1 \"\" \"UVO96 $version\" \"User Commands\""
  echo ".SH NAME"
  echo "uvo96 \\- program Radioshack PRO-96, PRO-2096 and DTS-96 trunking scanners"
  echo ".SH SYNOPSIS"
  echo ".B uvo96"
  echo "[\\fIFILE\\fR | \\fB\\-\\-version\\fR | \\fB\\-\\-help\\fR | \\fICOMMAND\\fR [\\fIARGS\\fR]]"
  echo ".SH DESCRIPTION"
  echo ".nf"
  "$exe" --help | roff
  echo ".fi"
  echo ".SH COMMANDS"
  "$exe" --help | sed -n '/^Commands:/,/^Run /p' | awk '/^  [a-z]/ {print $1}' |
    while read -r cmd; do
      echo ".SS $cmd"
      echo ".nf"
      "$exe" "$cmd" --help | roff
      echo ".fi"
    done
  echo ".SH FILES"
  echo ".TP"
  echo ".I ~/.config/Vorel/UVO96.ini"
  echo "settings: window, ports, the link table and the software options"
  echo ".SH SEE ALSO"
  echo "The manual, uvo96.pdf, opened from the Help menu."
} > "$out"
