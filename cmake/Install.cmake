# Where an installed Quintora puts its files, and the Debian package made from them (make package).
# The programs find their read-only data in "<bin>/../share/quintora" and keep the user's files in
# $XDG_DATA_HOME/quintora.
include(GNUInstallDirs)
set(QUINTORA_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/quintora)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS quintora quintora-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The read-only data: language files, the sample click-script template, the sound, the manual.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/land DESTINATION ${QUINTORA_INSTALL_DATA}
    PATTERN own-texts EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/data/Script/Lotto_de_lotto.qcs DESTINATION ${QUINTORA_INSTALL_DATA}/Script)
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/yippee.wav DESTINATION ${QUINTORA_INSTALL_DATA})
if(QUINTORA_MANUAL)
    install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Quintora.pdf DESTINATION ${QUINTORA_INSTALL_DATA})
endif()

# The desktop: menu entry, tip-file type, icons, AppStream.
set(QUINTORA_DESKTOP ${PROJECT_SOURCE_DIR}/data/desktop)
install(FILES ${QUINTORA_DESKTOP}/de.quintora.Quintora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUINTORA_DESKTOP}/de.quintora.Quintora.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME de.quintora.Quintora.xml)
install(FILES ${QUINTORA_DESKTOP}/de.quintora.Quintora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUINTORA_DESKTOP}/de.quintora.Quintora.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 256)
    install(FILES ${QUINTORA_DESKTOP}/de.quintora.Quintora-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME de.quintora.Quintora.png)
endforeach()

# Manual pages and the bash completion, made from quintora-cli's command table.
install(FILES ${QUINTORA_DOCS_DIR}/quintora-cli.1.gz ${QUINTORA_DOCS_DIR}/quintora.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QUINTORA_DOCS_DIR}/quintora-cli.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
    RENAME quintora-cli)

# Debian's copyright and changelog.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quintora)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quintora)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    COMMENT "Compressing the changelog")
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintora)
set(CPACK_PACKAGE_VENDOR Quintora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quintora <team@quintora.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lottery tips for the German lottery 6 aus 49")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quintora keeps the history of the draws of the German lottery 6 aus 49\n"
    "and its add-on games Spiel 77, Super 6 and Gluecksspirale, brings it up\n"
    "to date over HTTP, draws statistics as bar charts, computes up to 14\n"
    "tips under the user's rules, checks tips against the current draw and\n"
    "the whole history, saves and loads tip files, and hands a ticket over\n"
    "to an online portal or a click-script program. Its interface is German\n"
    "and switchable to eight more languages. The package also holds\n"
    "quintora-cli, which runs the same code without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quintora.de)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: the platform plugins that draw a window, and Qt's own German texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, gnome-keyring | kwalletmanager")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
