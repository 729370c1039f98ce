# Settings every target of ours shares: language level, warnings as errors, sanitizers.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build (clang): our code instrumented for libFuzzer's coverage and checked by ASan and
# UBSan; only the fuzz targets link libFuzzer's main (fuzz_target in fuzz/CMakeLists.txt).
option(FUZZ "Build the libFuzzer targets (clang)" OFF)
if(FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings are errors in our own code; third-party headers come in as system headers.
function(project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wsign-conversion -Werror)
endfunction()

# Install places (bin, share) as the platform names them.
include(GNUInstallDirs)

# Tests and benchmarks; a build that only installs the programs (a package built without its
# checks) leaves them out, and with them Google Test and Google Benchmark.
option(BUILD_TESTING "Build the tests and benchmarks" ON)

# One Google Test executable per folder of tests; CTest learns each case by name.
if(BUILD_TESTING)
  include(GoogleTest)
  find_package(GTest REQUIRED)
endif()

# Targets that must not depend on Qt (the number runtime, both cores, their tests and benchmarks):
# no moc/uic scanning, so a stray Qt include cannot slip in through generated code.
function(plain_cpp target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
