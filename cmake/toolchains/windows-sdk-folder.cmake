# Where tools/windows-sdk.sh keeps the Windows SDKs it builds, the user's cache folder, in
# windows_sdk_folder: <target> is an SDK, <target>-build its build. The toolchain files include
# this; scripts ask with `cmake -P` on this file for the folder, or with -DTARGET=<target> for that
# target's SDK, printed only when it is complete.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(windows_sdk_folder "$ENV{XDG_CACHE_HOME}/tyre-calculators/windows-sdk")
else()
  set(windows_sdk_folder "$ENV{HOME}/.cache/tyre-calculators/windows-sdk")
endif()
# The SDK of target $1 in `result` when its build's last step, Qt's installation, is done
# (ExternalProject's stamp, cmake/windows-sdk/CMakeLists.txt); empty otherwise.
function(complete_windows_sdk target result)
  set(sdk "${windows_sdk_folder}/${target}")
  if(EXISTS "${windows_sdk_folder}/${target}-build/qtbase/src/qtbase-stamp/qtbase-done")
    set(${result} "${sdk}" PARENT_SCOPE)
  else()
    set(${result} "" PARENT_SCOPE)
  endif()
endfunction()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(DEFINED TARGET)
    complete_windows_sdk(${TARGET} sdk)
    if(sdk)
      execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${sdk}")
    endif()
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${windows_sdk_folder}")
  endif()
endif()
