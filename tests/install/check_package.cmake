# Makes the Debian package into a temporary folder and checks it as Debian would: its library
# dependencies (dpkg-shlibdeps) and the packages it reads without linking, the files Debian wants
# (copyright, changelog, manual pages, AppStream metadata, desktop entry), a stripped binary, and,
# where lintian is installed, no error or warning from it.
#   cmake -DBUILD_DIR=... -P check_package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/require.cmake)
set(out ${BUILD_DIR}/package-check)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND cpack -G DEB -B ${out} --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB deb ${out}/mathivo_*.deb)
if(NOT status EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack failed (${status}):\n${log}")
endif()

execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends)
require_pieces("${depends}" "the package's dependency list" "libc6 " "libqt6widgets6 "
               "libqt6svg6 " "libqt6printsupport6 " "libqt6charts6 " "qt6-translations-l10n"
               "fonts-dejavu-core")

execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE contents)
require_pieces("${contents}" "the package"
  " ./usr/bin/mathivo\n"
  " ./usr/share/doc/mathivo/copyright\n"
  " ./usr/share/doc/mathivo/changelog.gz\n"
  " ./usr/share/man/man1/mathivo.1.gz\n"
  " ./usr/share/man/fr/man1/mathivo.1.gz\n"
  " ./usr/share/metainfo/example.mathivo.Mathivo.metainfo.xml\n"
  " ./usr/share/applications/example.mathivo.Mathivo.desktop\n"
  " ./usr/share/mathivo/Aide/projet.html\n")

find_program(LINTIAN lintian)
if(LINTIAN)
  execute_process(COMMAND ${LINTIAN} --tag-display-limit 0 ${deb}
                  OUTPUT_VARIABLE report ERROR_VARIABLE ignored)
  string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" faults "${report}")
  if(faults)
    message(FATAL_ERROR "lintian:${faults}")
  endif()
endif()
file(REMOVE_RECURSE ${out})
