# Mathivo as an installed desktop program: bin/mathivo, its own files in share/mathivo (where
# common/datafolder.cpp looks for them beside bin/), a desktop entry and the icon in the hicolor
# sizes; `cpack -G DEB` makes a Debian package of it.

install(TARGETS mathivo RUNTIME DESTINATION bin)

# The program's own files, from the sources (the build folder may hold stale ones), and the
# formula sheets' container, which the build packs beside the binaries.
install(FILES ${PROJECT_SOURCE_DIR}/data/Mathivo.ini ${PROJECT_SOURCE_DIR}/data/factoriel.txt
        DESTINATION share/mathivo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Aide DESTINATION share/mathivo)
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/formules/Formules.rtf
        DESTINATION share/mathivo/formules OPTIONAL)

# The desktop entry and the AppStream metadata, both named for the program's desktop id.
set(MATHIVO_APP_ID example.mathivo.Mathivo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${MATHIVO_APP_ID}.desktop
        DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${MATHIVO_APP_ID}.metainfo.xml
        DESTINATION share/metainfo)

# What Debian wants of every package: the copyright, the changelog and the manual page (in
# English, and in French for a French desktop), the last two compressed without a name or a
# time stamp (gzip -9n) so that a rebuild gives the same bytes.
find_program(MATHIVO_GZIP gzip REQUIRED)
set(package_docs ${CMAKE_BINARY_DIR}/packaging)
set(compressed)
foreach(doc changelog mathivo.1 mathivo.fr.1)
  add_custom_command(OUTPUT ${package_docs}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_docs}
    COMMAND ${MATHIVO_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/${doc} > ${package_docs}/${doc}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${doc}
    VERBATIM)
  list(APPEND compressed ${package_docs}/${doc}.gz)
endforeach()
add_custom_target(mathivo_package_docs ALL DEPENDS ${compressed})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${package_docs}/changelog.gz
        DESTINATION share/doc/mathivo)
install(FILES ${package_docs}/mathivo.1.gz DESTINATION share/man/man1)
install(FILES ${package_docs}/mathivo.fr.1.gz DESTINATION share/man/fr/man1 RENAME mathivo.1.gz)

set(MATHIVO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_folder ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icons)
foreach(size IN LISTS MATHIVO_ICON_SIZES)
  list(APPEND icons ${icon_folder}/${size}x${size}/apps/mathivo.png)
endforeach()
add_custom_command(OUTPUT ${icons}
  COMMAND mathivo-render-icon ${PROJECT_SOURCE_DIR}/resources/mathivo-icon.svg ${icon_folder}
          ${MATHIVO_ICON_SIZES}
  DEPENDS mathivo-render-icon ${PROJECT_SOURCE_DIR}/resources/mathivo-icon.svg
  COMMENT "Icons in the desktop's sizes")
add_custom_target(mathivo_icons ALL DEPENDS ${icons})
install(DIRECTORY ${icon_folder} DESTINATION share/icons)
install(FILES ${PROJECT_SOURCE_DIR}/resources/mathivo-icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME mathivo.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mathivo)
set(CPACK_PACKAGE_VENDOR "Mathivo")
set(CPACK_PACKAGE_CONTACT "Mathivo <contact@mathivo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "mathematics toolbox for pupils, worked out step by step in French")
set(CPACK_PACKAGE_DESCRIPTION
    "Mathivo opens small tool windows, one per school topic: GCD, LCM,\n\
fractions, primes, square roots, probability, big numbers, a scientific\n\
calculator, Thales, Pythagoras, trigonometry, any triangle, shape formulas\n\
and a coordinate plane. Each shows the result with the formula, the\n\
formula with the values and the value, step by step, in French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://mathivo.example")
# The libraries the binary links, found by dpkg-shlibdeps (dpkg-dev), then what it reads without
# linking: Qt's own texts in French and the font of its pictures and windows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core")
# The help, the links of the about window and the mail program go through the desktop; on a
# Wayland desktop Qt's own platform plugin draws the windows there (XWayland does otherwise).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
include(CPack)
