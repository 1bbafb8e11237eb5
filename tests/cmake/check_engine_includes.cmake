# The include check of the engines on fixture files: each include of Qt's user interface, in
# every spelling, fails the check with the file and the module named; Qt Core and the standard
# library pass.
#
#   cmake -DWORK=<scratch folder> -DSCRIPT=<cmake/MathivoEngineIncludes.cmake>
#         -DQT_MODULES_FILE=<engine-checks/qt-modules.cmake> -P check_engine_includes.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/tree/engine")
set(failures)

# Runs the check on one engine file of the fixture tree holding `text`; a refusal is expected
# when `module` is not empty, its message naming `named` (the file that holds the include).
function(check_case label text module named)
  set(file "${WORK}/tree/engine/${label}.cpp")
  file(WRITE "${file}" "${text}\nint ${label}() { return 0; }\n")
  file(WRITE "${WORK}/${label}-check.cmake"
"set(ENGINE mathivo_fixture)
set(ROOT \"${WORK}/tree\")
set(BINARY_ROOT \"${WORK}/build\")
set(SOURCE_DIR \"${WORK}/tree/engine\")
set(SOURCES \"${label}.cpp\")
set(STAMP \"${WORK}/${label}.stamp\")
set(DEPFILE \"${WORK}/${label}.d\")
set(QT_MODULES_FILE \"${QT_MODULES_FILE}\")
")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHECK=${WORK}/${label}-check.cmake -P ${SCRIPT}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " out "${out}")
  if(module)
    if(result EQUAL 0)
      set(problem "passed, a refusal naming ${named} expected")
    elseif(NOT out MATCHES "engine/${named} includes [^ ]+, a header of Qt ${module}")
      set(problem "refused without naming engine/${named} and Qt ${module}: ${out}")
    elseif(EXISTS "${WORK}/${label}.stamp")
      set(problem "refused but left its stamp")
    endif()
  elseif(NOT result EQUAL 0 OR NOT EXISTS "${WORK}/${label}.stamp")
    set(problem "refused, a pass expected: ${out}")
  endif()
  if(problem)
    set(failures "${failures}\n  ${label} (${text}): ${problem}" PARENT_SCOPE)
  endif()
endfunction()

file(WRITE "${WORK}/tree/engine/painting.h" "#pragma once\n#include <QtWidgets>\n")
file(WRITE "${WORK}/tree/engine/plain.h" "#pragma once\n#include <QString>\n#include <vector>\n")

check_case(class_name "#include <QColor>" Gui class_name.cpp)
check_case(module_path "#include <QtGui/QColor>" Gui module_path.cpp)
check_case(module_header "#include <QtGui>" Gui module_header.cpp)
check_case(quoted_path "#include \"QtWidgets/QWidget\"" Widgets quoted_path.cpp)
check_case(spaced "  #  include<QPushButton>" Widgets spaced.cpp)
check_case(lower_case "#include <qpainter.h>" Gui lower_case.cpp)
check_case(versioned_root "#include <qt6/QtGui/qcolor.h>" Gui versioned_root.cpp)
check_case(svg "#include <QSvgRenderer>" Svg svg.cpp)
check_case(print_support "#include <QPrinter>" PrintSupport print_support.cpp)
check_case(charts "#include <QtCharts/QChartView>" Charts charts.cpp)
check_case(through_header "#include \"engine/painting.h\"" Widgets painting.h)
check_case(beside_it "#include \"painting.h\"" Widgets painting.h)
check_case(core_only
  "#include <QString>\n#include <QtCore/QList>\n#include <qglobal.h>\n#include <cmath>\n#include \"plain.h\"\n// #include <QColor>"
  "" "")

if(failures)
  message(FATAL_ERROR "The include check of the engines:${failures}")
endif()
