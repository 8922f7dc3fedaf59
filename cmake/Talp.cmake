# Shared settings and the helper that turns a folder into a static library with its tests.

# Compiler settings of every target of the project.
# The sources are UTF-8 and their texts are compiled to code page 850.  A compiler that takes no
# execution character set (clang) builds from a copy of the tree already in code page 850 with
# TALP_CHARSET_FLAGS empty (scripts/fuzz.sh).
set(TALP_CHARSET_FLAGS "-finput-charset=UTF-8;-fexec-charset=CP850" CACHE STRING
  "Compiler flags that turn the UTF-8 sources into code page 850 texts")

function(talp_target_settings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra
    ${TALP_CHARSET_FLAGS})
  if(TALP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()

# talp_library(NAME [DIR subdir] [DEPS lib...] [PRIVATE_DEPS lib...] [TEST_DEPS lib...]
#              [WINDOW_TESTS filter])
#
# Builds every *.cpp of the folder (or of DIR below it) that is not a *_test.cpp into the static
# library NAME.  The *_test.cpp files of the same folder become the test program NAME_tests, run
# by ctest.  A folder below takes no part in the library: it is a library of its own (DIR), or a
# program's own sources, tools or data.  Every folder is one library, so that the layer check
# (scripts/check-layers.py) and the linker see each folder's links.
function(talp_library name)
  cmake_parse_arguments(ARG "" "DIR;WINDOW_TESTS" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "talp_library(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_DIR)
    set(dir "${dir}/${ARG_DIR}")
  endif()
  file(GLOB all_sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(sources "")
  set(tests "")
  foreach(src IN LISTS all_sources)
    if(src MATCHES "_test\\.cpp$")
      list(APPEND tests "${src}")
    else()
      list(APPEND sources "${src}")
    endif()
  endforeach()
  if(NOT sources)
    # A folder that holds only headers so far still gives a library to link against.
    set(empty "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    if(NOT EXISTS "${empty}")
      file(WRITE "${empty}" "// This library has no sources yet.\n")
    endif()
    set(sources "${empty}")
  endif()
  add_library(${name} STATIC ${sources})
  talp_target_settings(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(TALP_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    talp_target_settings(${name}_tests)
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} testsupport
      GTest::gmock GTest::gtest_main)
    set(env "TALP_SOURCE_DIR=${PROJECT_SOURCE_DIR};TALP_FONT_DIR=/usr/share/fonts/truetype/dejavu")
    set(filter "")
    if(ARG_WINDOW_TESTS)
      set(filter TEST_FILTER "-${ARG_WINDOW_TESTS}")
    endif()
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      NO_PRETTY_VALUES
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
      ${filter}
      PROPERTIES ENVIRONMENT "${env}")
    if(ARG_WINDOW_TESTS)
      # The tests in a real window (WINDOW_TESTS: their gtest filter) drive an X server with
      # xdotool and wait for the program's state step by step: on a loaded machine that takes
      # long, so they have a timeout of their own above the suite's.
      gtest_discover_tests(${name}_tests
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
        TEST_FILTER "${ARG_WINDOW_TESTS}"
        TEST_LIST ${name}_window_tests
        PROPERTIES ENVIRONMENT "${env}" TIMEOUT 3000)
    endif()
  endif()
endfunction()
