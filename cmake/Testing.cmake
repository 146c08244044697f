find_package(GTest REQUIRED)
include(GoogleTest)
find_program(WZ_ENV_PROGRAM env REQUIRED)

# In a build from nothing (cmake/Precompiled.cmake) of every test program, the GoogleTest and
# GoogleMock headers are compiled once and every test program reuses them: they are most of a test
# source's compile time. (A build of a few test programs, like the release build's, is quicker
# without.) A reused header must be compiled with the same flags as its users, and the Qt programs
# must be position independent (-fPIC), so every test program is.
set(wz_test_headers OFF)
if(WZ_PRECOMPILE_HEADERS AND WZ_TESTS_IN_ALL)
  set(wz_test_headers ON)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wz_test_headers.cpp CONTENT "")
  add_library(wz_test_headers OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/wz_test_headers.cpp)
  target_link_libraries(wz_test_headers PRIVATE GTest::gtest GTest::gmock)
  target_compile_options(wz_test_headers PRIVATE -fPIC)
  target_precompile_headers(wz_test_headers PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
endif()

# wz_add_test(NAME <target> LABEL <unit|integration|e2e> SOURCES ... LIBS ... [TIMEOUT s]
#             [PROPERTIES <name> <value>...])
# One GoogleTest program with the label, a timeout and the given properties (one variable at most
# in ENVIRONMENT, see below). A unit program is one CTest test named after the program: its cases
# are short, and under the sanitizers starting and ending a process costs more than most of them,
# so a program runs them all in one process (GTEST_FILTER in the environment picks some, as the
# tsan and release-tests presets do). Every case of an integration or end-to-end program is a
# CTest test of its own, named after the case: they run long and side by side.
# The headless backends are chosen through the environment so no test opens a window or a device.
function(wz_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  wz_test_only(${T_NAME})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(wz_test_headers)
    target_compile_options(${T_NAME} PRIVATE -fPIC)
    target_precompile_headers(${T_NAME} REUSE_FROM wz_test_headers)
  endif()
  # The test properties of discovered tests are passed on as a flat list, so an ENVIRONMENT of
  # several variables would keep only the first; the program runs under env(1) instead (not
  # `cmake -E env`, which takes twenty times as long to start, once per test case).
  set(headless SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy WZ_HEADLESS=1 QT_QPA_PLATFORM=offscreen)
  if(T_LABEL STREQUAL "unit")
    add_test(NAME ${T_NAME} COMMAND ${WZ_ENV_PROGRAM} ${headless} $<TARGET_FILE:${T_NAME}>)
    # A whole program under a loaded sanitizer build: the time-out only ends a hang.
    set_tests_properties(${T_NAME} PROPERTIES LABELS unit TIMEOUT 900 COST ${T_TIMEOUT}
                                              ${T_PROPERTIES})
    return()
  endif()
  set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR "${WZ_ENV_PROGRAM};${headless}")
  # A program given a longer time-out has cases that run long: they start first, so that a
  # parallel run does not end waiting on one of them.
  # Every case is listed whatever GTEST_FILTER a preset sets for the unit programs.
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_FILTER *
    PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT} COST ${T_TIMEOUT} ${T_PROPERTIES})
endfunction()
