# Run by CPack after it has packed each package, before it writes the package's sum: the archive
# is packed again, with the same entries in the order of their names, by Info-ZIP without extra
# fields. CPack's archive (libarchive) keeps each file's inode change time, which nothing can set,
# so no two runs gave the same bytes. Each entry keeps the date it was staged with (the commit's
# time, date-staged-files.cmake) as its one time, in UTC.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.zip$")
    continue()
  endif()
  set(entries ${package}.entries)
  file(REMOVE_RECURSE ${entries})
  file(MAKE_DIRECTORY ${entries})
  execute_process(COMMAND unzip -q ${package} -d ${entries} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find . -mindepth 1 -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                  WORKING_DIRECTORY ${entries} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${package})
  execute_process(
    COMMAND sh -c "find . -type f | sed 's|^\\./||' | LC_ALL=C sort | TZ=UTC zip -X -D -q -9 -@ \"$1\""
            sh ${package}
    WORKING_DIRECTORY ${entries} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${entries})
endforeach()
