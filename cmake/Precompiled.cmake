# Precompiled Qt headers for the targets with Qt sources. They pay off in a build from nothing, as in
# CI; ccache cannot cache a compile that uses one unless its checks are loosened.
option(WZ_PRECOMPILE_HEADERS "Precompile the Qt headers" ${wz_build_from_nothing})

# wz_precompile_qt_headers(<target> <more targets>...): the Qt widget headers most of their
# sources include, compiled once with the first target and reused by the others, which must be
# compiled with the same flags and the same Qt modules' definitions (QT_NETWORK_LIB and the like).
function(wz_precompile_qt_headers first)
  if(NOT WZ_PRECOMPILE_HEADERS)
    return()
  endif()
  target_precompile_headers(${first} PRIVATE
    <QApplication> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent> <QPainter>
    <QString> <QTimer> <QWidget>)
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${first})
  endforeach()
endfunction()
