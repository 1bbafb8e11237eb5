# The include check of one engine, run before the engine compiles:
#
#   cmake -DCHECK=<engine-checks/ENGINE-includes.cmake> -P MathivoEngineIncludes.cmake
#
# CHECK sets ENGINE, ROOT (the source tree), BINARY_ROOT, SOURCE_DIR and SOURCES (the engine's
# files), STAMP and DEPFILE, and includes QT_MODULES_FILE, which sets FORBIDDEN_MODULES (Gui,
# Widgets...), QT_CORE_DIRS and QT_<module>_DIRS (the modules' include directories).
#
# Every file of the engine, and every header of the tree it includes (directly or through
# another), is read. An include fails the check when it names a header of a forbidden module in
# any spelling: a folder of the module in its path (<QtGui/QColor>, "QtWidgets/QWidget", <QtGui>),
# or a bare name that the module's own include folder holds (<QColor>, <qpainter.h>). The
# headers are looked up, not listed, so a class added to Qt Gui is refused as well.
cmake_minimum_required(VERSION 3.25)
include(${CHECK})
include(${QT_MODULES_FILE})

# A module's own folder among its include directories (which also hold those of the modules
# it builds on): QtGui, or QtGui.framework/Headers.
foreach(module IN LISTS FORBIDDEN_MODULES)
  set(folders_${module})
  foreach(dir IN LISTS QT_${module}_DIRS)
    if(dir MATCHES "/Qt${module}(\\.framework/Headers)?/?$" AND NOT dir IN_LIST folders_${module})
      list(APPEND folders_${module} ${dir})
    endif()
  endforeach()
endforeach()

# The forbidden module an include names, or "" for none.
function(forbidden_module_of name result)
  string(REPLACE "\\" "/" path "${name}")
  string(TOLOWER "${path}" lower)
  string(REPLACE "/" ";" parts "${lower}")
  foreach(module IN LISTS FORBIDDEN_MODULES)
    string(TOLOWER "qt${module}" folder)
    if(folder IN_LIST parts OR "${folder}.framework" IN_LIST parts)
      set(${result} ${module} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  if(NOT path MATCHES "/")
    foreach(dir IN LISTS QT_CORE_DIRS)
      if(EXISTS "${dir}/${path}" AND NOT IS_DIRECTORY "${dir}/${path}")
        set(${result} "" PARENT_SCOPE)
        return()
      endif()
    endforeach()
    foreach(module IN LISTS FORBIDDEN_MODULES)
      foreach(dir IN LISTS folders_${module})
        if(EXISTS "${dir}/${path}" AND NOT IS_DIRECTORY "${dir}/${path}")
          set(${result} ${module} PARENT_SCOPE)
          return()
        endif()
      endforeach()
    endforeach()
  endif()
  set(${result} "" PARENT_SCOPE)
endfunction()

# The file of the tree an include names (beside the including file, or from the top of the
# tree, as the engines write them), or "" when it is no file of ours.
function(tree_file_of name including result)
  get_filename_component(dir "${including}" DIRECTORY)
  foreach(candidate "${dir}/${name}" "${ROOT}/${name}")
    get_filename_component(candidate "${candidate}" ABSOLUTE)
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      string(FIND "${candidate}" "${ROOT}/" inTree)
      if(inTree EQUAL 0)
        set(${result} "${candidate}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${result} "" PARENT_SCOPE)
endfunction()

set(pending)
foreach(source IN LISTS SOURCES)
  if(NOT IS_ABSOLUTE "${source}")
    set(source "${SOURCE_DIR}/${source}")
  endif()
  get_filename_component(source "${source}" ABSOLUTE)
  string(FIND "${source}" "${BINARY_ROOT}/" generated)
  if(EXISTS "${source}" AND NOT generated EQUAL 0 AND NOT source IN_LIST pending)
    list(APPEND pending "${source}")
  endif()
endforeach()

set(read)
set(refusals)
while(pending)
  list(POP_FRONT pending file)
  list(APPEND read "${file}")
  string(MAKE_C_IDENTIFIER "${file}" key)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*(<([^>]+)>|\"([^\"]+)\")")
      continue()
    endif()
    set(spelled "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
    forbidden_module_of("${name}" module)
    if(module)
      file(RELATIVE_PATH shown "${ROOT}" "${file}")
      set(refusal "${shown} includes ${spelled}, a header of Qt ${module}")
      if(DEFINED reached_${key})
        string(APPEND refusal " (reached from ${reached_${key}})")
      endif()
      list(APPEND refusals "${refusal}")
      continue()
    endif()
    tree_file_of("${name}" "${file}" header)
    if(header AND NOT header IN_LIST read AND NOT header IN_LIST pending)
      list(APPEND pending "${header}")
      string(MAKE_C_IDENTIFIER "${header}" headerKey)
      if(DEFINED reached_${key})
        set(reached_${headerKey} "${reached_${key}}")
      else()
        file(RELATIVE_PATH reached_${headerKey} "${ROOT}" "${file}")
      endif()
    endif()
  endforeach()
endwhile()

# Any file read changes: the check runs again.
set(depends "")
foreach(file IN LISTS read)
  string(REPLACE " " "\\ " file "${file}")
  string(APPEND depends " \\\n  ${file}")
endforeach()
string(REPLACE " " "\\ " target "${STAMP}")
file(WRITE "${DEPFILE}" "${target}:${depends}\n")

if(refusals)
  list(JOIN refusals "\n  " listed)
  message(FATAL_ERROR "The engine ${ENGINE} is built on Qt Core alone, without Qt's user "
                      "interface:\n  ${listed}")
endif()
file(WRITE "${STAMP}" "")
