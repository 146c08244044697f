# Precompiled Qt headers for the two targets with the most Qt sources. They pay off in a build from
# nothing, as in CI; ccache cannot cache a compile that uses one unless its checks are loosened.
option(WZ_PRECOMPILE_HEADERS "Precompile the Qt headers" ${wz_build_from_nothing})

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
