#!/bin/sh
# Every table of the engine (every global data object of namespace nelvo) and
# every file-private variable of the engine library is named in code (not only
# in a comment) of each file given, so that no table or variable added later
# carries one call's data into the next unnoticed. The input and output file
# handles are opened and closed by every call and are not tables; the first-call
# mark lives in the reset itself.
#   usage: reset_lists_every_table.sh LIBRARY FILE...
lib="$1"
shift
# Writable data only (.data and .bss, not .data.rel.ro or .rodata): constant
# tables of texts need no reset.
names=$(nm -C --format=sysv "$lib" 2>/dev/null |
  awk -F'|' '$7 ~ /^ *\.(data|bss)/ && $7 !~ /rel\.ro/ {print $1}' |
  grep -E '^nelvo::' |
  sed -E 's/ +$//; s/^nelvo::(\(anonymous namespace\)::)?//; s/\[.*//' | sort -u)
[ -n "$names" ] || { echo "no tables found in $lib"; exit 1; }
status=0
for file in "$@"; do
  # The file without its comments.
  code=$(sed -e 's://.*$::' "$file" | awk 'BEGIN{c=0} {
      out=""; s=$0
      while (s != "") {
        if (c) { i=index(s,"*/"); if (i==0) { s="" } else { s=substr(s,i+2); c=0 } }
        else { i=index(s,"/*"); if (i==0) { out=out s; s="" } else { out=out substr(s,1,i-1); s=substr(s,i+2); c=1 } }
      }
      print out }')
  missing=""
  for name in $names; do
    case "$name" in
      Report_Output | Plot_Output | Message_Output | MEI_Curve_Output | Input_File) continue ;;
      Tables_As_Loaded) continue ;;
    esac
    printf '%s\n' "$code" | grep -qw -- "$name" || missing="$missing $name"
  done
  if [ -n "$missing" ]; then
    echo "not named in $file:$missing"
    status=1
  fi
done
exit $status
