#!/bin/sh
# Every table of the engine (every global data object of namespace nelvo) is
# named in the per-call reset, so that no table added later carries one call's
# data into the next. The output file handles are opened and closed by every
# call and are not tables.
#   usage: reset_lists_every_table.sh LIBRARY RESET_SOURCE
lib="$1"
reset="$2"
names=$(nm -C "$lib" | grep -E '^[0-9a-f]+ [BD] nelvo::' | sed -E 's/^[0-9a-f]+ [BD] nelvo::(\(anonymous namespace\)::)?//; s/\[.*//' | sort -u)
[ -n "$names" ] || { echo "no tables found in $lib"; exit 1; }
missing=""
for name in $names; do
  case "$name" in
    Report_Output | Plot_Output | Message_Output | MEI_Curve_Output) continue ;;
  esac
  grep -qw "$name" "$reset" || missing="$missing $name"
done
if [ -n "$missing" ]; then
  echo "not named in $reset:$missing"
  exit 1
fi
