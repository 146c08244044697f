# Precompiled headers for the heaviest headers: GoogleTest and GoogleMock in every test program
# (one shared header, built once), Qt in the two targets with the most Qt sources. They pay off in
# a build from nothing, as in CI. ccache cannot cache a compile that uses one unless its checks are
# loosened, so when a compiler launcher is set the default is off.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(wz_precompile_default OFF)
else()
  set(wz_precompile_default ON)
endif()
option(WZ_PRECOMPILE_HEADERS "Precompile GoogleTest and Qt headers" ${wz_precompile_default})

# wz_precompile_test_headers(<target>): the test program uses the shared GoogleTest header.
function(wz_precompile_test_headers target)
  if(NOT WZ_PRECOMPILE_HEADERS)
    return()
  endif()
  if(NOT TARGET wz_gtest_pch)
    add_library(wz_gtest_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/gtest_pch.cpp)
    target_link_libraries(wz_gtest_pch PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(wz_gtest_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
    if(NOT WZ_TESTS_IN_ALL)
      set_target_properties(wz_gtest_pch PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
  endif()
  # A test program that differs in flags the header depends on (Qt's -fPIC) makes the compiler
  # skip the binary header and read the text one; the result is the same, only slower.
  target_precompile_headers(${target} REUSE_FROM wz_gtest_pch)
endfunction()

# wz_precompile_qt_headers(<target>...): the Qt widget headers most of their sources include.
function(wz_precompile_qt_headers)
  if(NOT WZ_PRECOMPILE_HEADERS)
    return()
  endif()
  foreach(target ${ARGN})
    if(TARGET ${target})
      target_precompile_headers(${target} PRIVATE
        <QApplication> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent> <QPainter>
        <QString> <QTimer> <QWidget>)
    endif()
  endforeach()
endfunction()
