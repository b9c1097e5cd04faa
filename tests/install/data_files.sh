# Sourced by the install checks, which define fail: the installed data
# folder DATA holds every file the game reads (dromly-data --list), each as
# the build BUILD made it (or as its dromly-data wrote it into WRITTEN), and
# nothing else.
#
#   check_data_files BUILD DATA [WRITTEN]
check_data_files() {
  local build=$1 data=$2 written=${3:-$1/data} names file extra
  mapfile -t names < <("$build/tools/data/dromly-data" --list)
  if [ ${#names[@]} -eq 0 ]; then
    fail "dromly-data --list names no files"
    return
  fi
  for file in "${names[@]}"; do
    cmp -s "$written/$file" "$data/$file" || fail "$file is not in $data as $written has it"
  done
  extra=$(LC_ALL=C comm -13 <(printf '%s\n' "${names[@]}" | LC_ALL=C sort) <(ls -A "$data" | LC_ALL=C sort))
  [ -z "$extra" ] || fail "$data holds files the game does not read: $extra"
}
