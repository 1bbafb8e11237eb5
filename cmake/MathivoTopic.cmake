# One topic folder, two libraries:
#   mathivo_<name>     its engine: the worked lines, verdicts and rule tables, on Qt Core only,
#                      so that tests, fuzzers and benchmarks link it alone;
#   mathivo_<name>_ui  its windows over the engine.
#
#   mathivo_topic(arith
#     ENGINE  euclid.cpp gcdsteps.cpp
#     WINDOWS form6.cpp
#     [ENGINE_LIBS other engines])
#
# The build fails when an engine reaches for widgets: the configure step when it names anything
# but Qt Core and the engines of earlier calls; the build, before the engine compiles, when one
# of its files (or a header of the tree they include) includes a header of Qt Gui, Widgets, Svg,
# PrintSupport or Charts in any spelling, the file named (mathivo_engine_includes, below); and
# the link of a program made of the whole engine alone when it calls into them some other way.
set(MATHIVO_ENGINE_LINK_CHECK ${CMAKE_BINARY_DIR}/engine-checks/alone.cpp)
file(WRITE ${MATHIVO_ENGINE_LINK_CHECK} "int main() { return 0; }\n")

# Where the modules an engine may not include keep their headers, read from Qt's own targets.
set(MATHIVO_FORBIDDEN_QT_MODULES Gui Widgets Svg PrintSupport Charts)
set(MATHIVO_QT_MODULES_FILE ${CMAKE_BINARY_DIR}/engine-checks/qt-modules.cmake)
set(modules_content "set(FORBIDDEN_MODULES \"${MATHIVO_FORBIDDEN_QT_MODULES}\")\n")
string(APPEND modules_content
  "set(QT_CORE_DIRS \"$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>\")\n")
foreach(module IN LISTS MATHIVO_FORBIDDEN_QT_MODULES)
  string(APPEND modules_content "set(QT_${module}_DIRS "
    "\"$<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>\")\n")
endforeach()
file(GENERATE OUTPUT ${MATHIVO_QT_MODULES_FILE} CONTENT "${modules_content}")
set(MATHIVO_ENGINE_INCLUDES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/MathivoEngineIncludes.cmake)

# The include check of a library on Qt Core alone (an engine, mathivo_common): it runs before
# the library compiles, reads the library's files and the headers of the tree they include,
# and again whenever one of them changes.
function(mathivo_engine_includes target)
  set(dir ${CMAKE_BINARY_DIR}/engine-checks)
  file(GENERATE OUTPUT ${dir}/${target}-includes.cmake CONTENT
"set(ENGINE ${target})
set(ROOT \"${PROJECT_SOURCE_DIR}\")
set(BINARY_ROOT \"${CMAKE_BINARY_DIR}\")
set(SOURCE_DIR \"$<TARGET_PROPERTY:${target},SOURCE_DIR>\")
set(SOURCES \"$<TARGET_PROPERTY:${target},SOURCES>\")
set(STAMP \"${dir}/${target}.includes\")
set(DEPFILE \"${dir}/${target}.includes.d\")
set(QT_MODULES_FILE \"${MATHIVO_QT_MODULES_FILE}\")
")
  add_custom_command(OUTPUT ${dir}/${target}.includes
    COMMAND ${CMAKE_COMMAND} -DCHECK=${dir}/${target}-includes.cmake
            -P ${MATHIVO_ENGINE_INCLUDES_SCRIPT}
    DEPENDS ${MATHIVO_ENGINE_INCLUDES_SCRIPT} ${dir}/${target}-includes.cmake
    DEPFILE ${dir}/${target}.includes.d
    COMMENT "Checking that ${target} includes nothing of Qt's user interface"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${dir}/${target}.includes)
  add_dependencies(${target} ${target}_includes)
endfunction()

function(mathivo_topic name)
  cmake_parse_arguments(T "" "" "ENGINE;WINDOWS;ENGINE_LIBS" ${ARGN})
  set(engine mathivo_${name})
  # Another engine is one that an earlier mathivo_topic call made: the toolkit, the pictures or
  # a windows library are no engines, whatever their names.
  get_property(engines GLOBAL PROPERTY MATHIVO_ENGINES)
  foreach(lib IN LISTS T_ENGINE_LIBS)
    if(NOT lib MATCHES "^(Qt6::Core|mathivo_common)$" AND NOT lib IN_LIST engines)
      message(FATAL_ERROR "the engine ${engine} may link Qt Core and engines only, not ${lib}")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY MATHIVO_ENGINES ${engine})
  if(T_ENGINE)
    add_library(${engine} STATIC ${T_ENGINE})
    target_link_libraries(${engine} PUBLIC mathivo_common ${T_ENGINE_LIBS})
    mathivo_engine_includes(${engine})
    add_executable(${engine}_alone ${MATHIVO_ENGINE_LINK_CHECK})
    target_link_libraries(${engine}_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${engine}>")
    set_target_properties(${engine}_alone PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/engine-checks)
  else()
    add_library(${engine} INTERFACE)
    target_link_libraries(${engine} INTERFACE mathivo_common ${T_ENGINE_LIBS})
  endif()

  if(T_WINDOWS)
    add_library(${engine}_ui STATIC ${T_WINDOWS})
    target_link_libraries(${engine}_ui PUBLIC ${engine} mathivo_toolkit mathivo_resources)
    set_property(GLOBAL APPEND PROPERTY MATHIVO_WINDOW_LIBRARIES ${engine}_ui)
  endif()
endfunction()
