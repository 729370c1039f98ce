# Run by CPack after it has packed each package, before it writes the package's sum: the archive's
# entries keep nothing but the time they were staged with (the commit's time,
# date-staged-files.cmake). CPack's archiver (libarchive) also writes each file's inode change
# time, which nothing can set, so no two runs gave the same bytes; strip-nondeterminism sets it.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.zip$")
    execute_process(COMMAND strip-nondeterminism --type zip --timestamp $ENV{SOURCE_DATE_EPOCH}
                            ${package} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
