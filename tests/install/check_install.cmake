# Installs the build into a temporary prefix and checks the installed tree: the binary, the
# program's own files under share/mathivo, the desktop entry, the AppStream metadata, the icons,
# and what Debian wants of a package (copyright, compressed changelog and manual page). Then the driver,
# laid beside the installed binary and started from another folder, must find those files
# there: the calculator computes with factoriel.txt and F1 opens the installed help.
#   cmake -DBUILD_DIR=... -DDRIVER=... -P check_install.cmake
include(${CMAKE_CURRENT_LIST_DIR}/require.cmake)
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
  share/applications/example.mathivo.Mathivo.desktop
  share/metainfo/example.mathivo.Mathivo.metainfo.xml
  share/doc/mathivo/copyright
  share/doc/mathivo/changelog.gz
  share/man/man1/mathivo.1.gz
  share/man/fr/man1/mathivo.1.gz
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

file(READ ${prefix}/share/applications/example.mathivo.Mathivo.desktop entry)
require_pieces("${entry}" "the desktop entry" "\nExec=mathivo\n" "\nIcon=mathivo\n"
               "\nCategories=Education;Math;\n" "\nType=Application\n")

# The copyright file is machine-readable; the metadata names the desktop entry beside it and
# speaks French.
file(READ ${prefix}/share/doc/mathivo/copyright copyright)
if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
  message(FATAL_ERROR "the copyright file is not machine-readable")
endif()
file(READ ${prefix}/share/metainfo/example.mathivo.Mathivo.metainfo.xml metainfo)
require_pieces("${metainfo}" "the AppStream metadata"
  "<id>example.mathivo.Mathivo</id>"
  "<launchable type=\"desktop-id\">example.mathivo.Mathivo.desktop</launchable>"
  "<category>Education</category>" "<category>Math</category>"
  "<summary>Les mathématiques du collège et du lycée, expliquées pas à pas</summary>")
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
                          ${prefix}/share/metainfo/example.mathivo.Mathivo.metainfo.xml
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli refuses the metadata:\n${out}")
  endif()
endif()
# Compressed as Debian wants: gzip at its best, without the file's name or time (the header's
# flags byte and time stamp are zero, its extra flags say maximum compression).
foreach(f share/doc/mathivo/changelog.gz share/man/man1/mathivo.1.gz share/man/fr/man1/mathivo.1.gz)
  file(READ ${prefix}/${f} header LIMIT 10 HEX)
  if(NOT header MATCHES "^1f8b0800000000000203$")
    message(FATAL_ERROR "${f} is not compressed with gzip -9n: ${header}")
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
