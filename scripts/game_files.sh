# copy_game_files FROM TO: the files a game folder ships, without what runs of
# the game write there (records, settings, traces, the ranking page, locks and
# the safe writer's "NAME.tmpPID_N" files). Other games may be writing into
# FROM meanwhile; their files are neither copied nor read. The C++ tests
# follow the same list, WrittenByTheGame in tests/support/written_files.cpp.
copy_game_files() {
  local f
  for f in "$1"/*; do
    case "$(basename "$f")" in
      tivx_sht.dat* | rensyu.dat* | settei.dat* | tr.dat | tr_ren.dat | score.htm | *.tr | *.trr | *.lock | *.tmp*) ;;
      *) [ -f "$f" ] && cp -p "$f" "$2/" ;;
    esac
  done
  return 0
}
