# Where tools/windows-sdk.sh keeps the Windows SDKs it builds (one folder per target and
# configuration, and <processor>-current pointing at the latest): the user's cache folder. The
# toolchain files include this; the script asks for the folder with `cmake -P` on this file.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(windows_sdk_folder "$ENV{XDG_CACHE_HOME}/tyre-calculators/windows-sdk")
else()
  set(windows_sdk_folder "$ENV{HOME}/.cache/tyre-calculators/windows-sdk")
endif()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${windows_sdk_folder}")
endif()
