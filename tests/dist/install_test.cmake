# cmake -DBUILD_DIR=... -DSTAGE=... -DEXPECTED=... -DVERSION=... -DSOURCE_DIR=... -P install_test.cmake
# Installs the build into STAGE (as DESTDIR, prefix /usr) and fails unless the files there are
# exactly those listed in EXPECTED, relative to the prefix.
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install
                        ${BUILD_DIR} --prefix /usr RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${STAGE}/usr" "${STAGE}/*")
list(SORT installed)
file(STRINGS "${EXPECTED}" expected)
list(SORT expected)
if(NOT installed STREQUAL expected)
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  message(FATAL_ERROR "installed files differ\n  not expected: ${extra}\n  missing: ${missing}")
endif()

# One version everywhere: project(VERSION), each metainfo's newest release, the Debian changelog.
foreach(id ru.tyrecalc.SizeCompare ru.tyrecalc.WheelSize)
  file(READ "${STAGE}/usr/share/metainfo/${id}.metainfo.xml" metainfo)
  if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
    message(FATAL_ERROR "${id}: the first release is not ${VERSION}")
  endif()
endforeach()
file(STRINGS "${SOURCE_DIR}/debian/changelog" changelog LIMIT_COUNT 1)
if(NOT changelog MATCHES "^[a-z0-9.+-]+ \\(${VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog does not begin with version ${VERSION}: ${changelog}")
endif()
