# SPDX-License-Identifier: MIT
# What a Linux desktop expects of an installed program, and its Debian package (CPack).
# The application's id names no real organisation: ".invalid" is a reserved top-level domain.
set(ZANDOR_APP_ID "invalid.zandor.Zandor")
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/resources/${ZANDOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${ZANDOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Bot files (*.kbo) are a file type of their own, shown with Zandor's picture and opened by it.
install(FILES ${PROJECT_SOURCE_DIR}/resources/${ZANDOR_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ZANDOR_APP_ID}.xml)
foreach(size 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zandor-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ZANDOR_APP_ID}.png)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zandor-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
          RENAME application-x-kervan-botfile.png)
endforeach()

# Manual pages and the changelog go compressed, without a time stamp in the gzip header, so
# that the same sources give the same package.
set(compressed)
foreach(source docs/man/zandor.1 docs/man/zandor-roster.1 packaging/changelog README.md)
  get_filename_component(name ${source} NAME)
  set(output ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed
                     COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${source} > ${output}
                     DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/compressed/zandor.1.gz
              ${CMAKE_BINARY_DIR}/compressed/zandor-roster.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/compressed/changelog.gz ${CMAKE_BINARY_DIR}/compressed/README.md.gz
              ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zandor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zandor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zandor developers <zandor@zandor.invalid>")
# The warning banner is drawn in a font with Arial's widths when one is installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the bot roster of the game UT")
# The long description; CPack indents it and marks the empty line as a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zandor edits the 32 bots that the game UT keeps in its per-user configuration
file User.ini, one bot at a time, and writes the roster back while keeping
every other byte of the file. Saves replace the file in one step, so that a
failure never leaves it half written. The text boxes offer the classes,
skins, faces, voices and weapons of the installed game.

The companion command zandor-roster copies, shows, changes and checks
rosters from the command line.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
