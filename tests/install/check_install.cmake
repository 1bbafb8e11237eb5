# Installs the build into a temporary prefix and checks the installed tree: the binary, the
# program's own files under share/mathivo, the desktop entry and the icons. Then the driver,
# laid beside the installed binary and started from another folder, must find those files
# there: the calculator computes with factoriel.txt and F1 opens the installed help.
#   cmake -DBUILD_DIR=... -DDRIVER=... -P check_install.cmake
set(prefix ${BUILD_DIR}/installed-tree)
set(elsewhere ${BUILD_DIR}/installed-tree-elsewhere)
file(REMOVE_RECURSE ${prefix} ${elsewhere})
file(MAKE_DIRECTORY ${elsewhere})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
  bin/mathivo
  share/mathivo/Mathivo.ini
  share/mathivo/factoriel.txt
  share/mathivo/Aide/projet.html
  share/mathivo/Aide/style.css
  share/mathivo/Aide/remarques.html
  share/applications/mathivo.desktop
  share/icons/hicolor/scalable/apps/mathivo.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/mathivo.png)
endforeach()
if(EXISTS ${BUILD_DIR}/bin/formules/Formules.rtf)
  list(APPEND expected share/mathivo/formules/Formules.rtf)
endif()
foreach(f IN LISTS expected)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(EXISTS ${prefix}/share/mathivo/Aide/projet.chm)
  message(FATAL_ERROR "the compiled help is installed")
endif()

file(READ ${prefix}/share/applications/mathivo.desktop entry)
foreach(line "Exec=mathivo" "Icon=mathivo" "Categories=Education;Math;" "Type=Application")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()

file(COPY ${DRIVER} DESTINATION ${prefix}/bin)
get_filename_component(driver_name ${DRIVER} NAME)
function(drive expected_regex)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                          ${prefix}/bin/${driver_name} ${ARGN}
                  WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT out MATCHES "${expected_regex}")
    message(FATAL_ERROR "installed: ${ARGN}\nstatus ${status}, printed:\n${out}")
  endif()
endfunction()
drive("\"name\": \"TextBox2\", \"class\": \"QTextEdit\", \"text\": \"2\","
      Form16 set TextBox1 1+1 click Button51 dump)
drive("{\"shell\": \"file://${prefix}/share/mathivo/Aide/projet.html\"}"
      Form1 click AideGeneralToolStripMenuItem)
file(REMOVE_RECURSE ${prefix} ${elsewhere})
