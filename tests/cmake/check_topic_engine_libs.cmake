# What an engine may link (mathivo_topic's ENGINE_LIBS, cmake/MathivoTopic.cmake): Qt Core,
# mathivo_common and the engines of earlier calls pass the configure step; the toolkit, the
# pictures, a windows library, a later engine and any other Qt module are refused, named.
#
#   cmake -DWORK=<scratch folder> -DTOPIC_SCRIPT=<cmake/MathivoTopic.cmake> -P check_topic_engine_libs.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/source")
# Two topics without sources: the libraries the rule is about stand as empty targets.
file(WRITE "${WORK}/source/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(fixture LANGUAGES NONE)
foreach(module Core Gui Widgets Svg PrintSupport Charts)
  add_library(Qt6::\${module} INTERFACE IMPORTED)
endforeach()
foreach(library mathivo_common mathivo_toolkit mathivo_resources)
  add_library(\${library} INTERFACE)
endforeach()
include(\"${TOPIC_SCRIPT}\")
mathivo_topic(first)
mathivo_topic(second ENGINE_LIBS \${LIBS})
mathivo_topic(third)
")

set(failures)
# Configures the fixture with the second topic naming `libs`; `refused` is the library the
# configure step must name in its refusal, or empty when it must pass.
function(check_case libs refused)
  set(build "${WORK}/build-${refused}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${WORK}/source" -B "${build}" "-DLIBS=${libs}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " out "${out}")
  if(refused STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND failures "ENGINE_LIBS ${libs} was refused:\n${out}")
    endif()
  elseif(result EQUAL 0 OR NOT out MATCHES "may link Qt Core and engines only, not ${refused}")
    list(APPEND failures "ENGINE_LIBS ${libs} was not refused, naming ${refused}:\n${out}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

check_case("Qt6::Core;mathivo_common;mathivo_first" "")
check_case("mathivo_toolkit" "mathivo_toolkit")
check_case("mathivo_resources" "mathivo_resources")
check_case("mathivo_first_ui" "mathivo_first_ui")
check_case("mathivo_first;mathivo_third" "mathivo_third")
check_case("Qt6::Widgets" "Qt6::Widgets")

if(failures)
  string(JOIN "\n" report ${failures})
  message(FATAL_ERROR "${report}")
endif()
