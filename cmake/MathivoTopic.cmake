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
# but Qt Core and other engines, the compile when it includes a header of Qt Gui or Widgets
# (they are not on its include path), and the link of a program made of the whole engine
# alone when it calls into them some other way.
set(MATHIVO_ENGINE_LINK_CHECK ${CMAKE_BINARY_DIR}/engine-checks/alone.cpp)
file(WRITE ${MATHIVO_ENGINE_LINK_CHECK} "int main() { return 0; }\n")

function(mathivo_topic name)
  cmake_parse_arguments(T "" "" "ENGINE;WINDOWS;ENGINE_LIBS" ${ARGN})
  set(engine mathivo_${name})
  foreach(lib IN LISTS T_ENGINE_LIBS)
    if(NOT lib MATCHES "^(mathivo_[a-z0-9]+|Qt6::Core)$" OR lib MATCHES "_ui$")
      message(FATAL_ERROR "the engine ${engine} may link Qt Core and engines only, not ${lib}")
    endif()
  endforeach()
  if(T_ENGINE)
    add_library(${engine} STATIC ${T_ENGINE})
    target_link_libraries(${engine} PUBLIC mathivo_common ${T_ENGINE_LIBS})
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
    target_link_libraries(${engine}_ui PUBLIC ${engine} mathivo_common_ui mathivo_resources)
    set_property(GLOBAL APPEND PROPERTY MATHIVO_WINDOW_LIBRARIES ${engine}_ui)
  endif()
endfunction()
