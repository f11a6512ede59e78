# `cmake --install`: the game in bin/, its built assets in share/pencatch/,
# a desktop entry and our icon at the usual sizes, and CPack's tarball and
# .deb of the same tree (scripts/package.sh).
include(GNUInstallDirs)

install(TARGETS pencatch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The installed game looks for these beside its own bin/ folder (AssetsFolder.cpp).
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/sprites ${PROJECT_BINARY_DIR}/assets/sprite_pixels ${PROJECT_BINARY_DIR}/assets/audio
        DESTINATION ${CMAKE_INSTALL_DATADIR}/pencatch/assets)

# The icon, drawn once as SVG and rasterised at each size a desktop asks for.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/icon/pencatch.svg)
set(icon_outputs "")
foreach(size 48 64 128 256 512)
  set(png ${PROJECT_BINARY_DIR}/assets/icons/${size}x${size}/pencatch.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/assets/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --format=png --output=${png} ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
  list(APPEND icon_outputs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(pencatch_icons ALL DEPENDS ${icon_outputs})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Exec names the game by its bare name where its bin/ is on PATH (/usr,
# /usr/local, and the packages, whose final place is the unpacker's); an
# install into another prefix writes the game's full path.
install(CODE "
  set(exec pencatch)
  if(NOT \"\${CMAKE_INSTALL_PREFIX}\" MATCHES \"^/usr(/local)?$|/_CPack_Packages/\" AND \"\$ENV{DESTDIR}\" STREQUAL \"\")
    set(exec \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pencatch\")
  endif()
  set(PENCATCH_DESKTOP_EXEC \"\${exec}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/assets/icon/pencatch.desktop.in\"
                 \"${PROJECT_BINARY_DIR}/install-desktop/pencatch.desktop\" @ONLY)
  file(INSTALL \"${PROJECT_BINARY_DIR}/install-desktop/pencatch.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")

set(CPACK_PACKAGE_NAME pencatch)
set(CPACK_PACKAGE_VENDOR "Pen Catch")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tap to close the hand and catch the falling pen")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pen Catch <pencatch@localhost>")
set(CPACK_GENERATOR TGZ DEB)
# The .deb installs under /usr; the tarball holds bin/ and share/ under one
# top folder, to unpack into any prefix with --strip-components=1.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackPerGenerator.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the game links, as Debian names them; the GL that SDL
# opens at run time, and the fonts the game draws with (VL Gothic for Japanese).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgles2, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, fonts-vlgothic")
include(CPack)
