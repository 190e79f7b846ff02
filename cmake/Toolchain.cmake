# Compiler, linker and the flags that every target shares.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Gravelwyn needs clang 19 or later: g++ 12 frees the temporaries of a co_await twice. "
                      "Use ./play or ./test, which install and choose the right compiler.")
endif()

option(GRAVELWYN_TESTS "Build the tests" ON)
option(GRAVELWYN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(GRAVELWYN_FUZZ "Instrument the code for libFuzzer, and build the fuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(
  -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  -ffp-contract=off  # The rules fix the order of 32-bit float operations.
  -pthread -gline-tables-only "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT)
add_link_options(-pthread -fuse-ld=mold)

if(GRAVELWYN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(GRAVELWYN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
