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

install(FILES ${PROJECT_SOURCE_DIR}/packaging/mathivo.desktop DESTINATION share/applications)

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
    "Mathematics toolbox for secondary-school pupils, worked out step by step in French")
set(CPACK_PACKAGE_DESCRIPTION
    "Mathivo opens small tool windows, one per school topic (GCD, LCM, fractions, primes,\n\
square roots, probability, big numbers, a scientific calculator, Thales, Pythagoras,\n\
trigonometry, any triangle, shape formulas, a coordinate plane), each showing the result\n\
with the formula, the formula with the values and the value.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6charts6 (>= 6.4), qt6-qpa-plugins, fonts-dejavu-core")
# The help, the links of the about window and the mail program go through the desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
