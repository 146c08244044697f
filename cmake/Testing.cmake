find_package(GTest REQUIRED)
include(GoogleTest)

# wz_add_test(NAME <target> LABEL <unit|integration|e2e> SOURCES ... LIBS ... [TIMEOUT s])
# One GoogleTest program; every test case becomes a CTest test with the label and a timeout.
# The headless backends are chosen through the environment so no test opens a window or a device.
function(wz_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  if(NOT WZ_TESTS_IN_ALL)
    set_target_properties(${T_NAME} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The test properties of discovered tests are passed on as a flat list, so an ENVIRONMENT of
  # several variables would keep only the first; the program runs under `cmake -E env` instead.
  set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;WZ_HEADLESS=1;QT_QPA_PLATFORM=offscreen")
  # A program given a longer time-out has cases that run long: they start first, so that a
  # parallel run does not end waiting on one of them.
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT} COST ${T_TIMEOUT})
endfunction()
