# Installation and packages.
#
# The program folder <prefix>/lib/glosk holds the executable and the sample data file, which Glosk
# finds beside its executable; <prefix>/bin/glosk links to it. The sample is installed as
# GLOSK.DAT, so a user's own glosk.dat beside it takes its place. The portable archive holds just
# the program folder.

set(GLOSK_PROGRAM_DIR lib/glosk)
set_target_properties(glosk PROPERTIES INSTALL_RPATH "")

install(TARGETS glosk RUNTIME DESTINATION ${GLOSK_PROGRAM_DIR} COMPONENT Program)
install(FILES data/glosk.dat DESTINATION ${GLOSK_PROGRAM_DIR} RENAME GLOSK.DAT COMPONENT Program)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ../${GLOSK_PROGRAM_DIR}/glosk ${PROJECT_BINARY_DIR}/install/glosk SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/glosk DESTINATION bin COMPONENT Desktop)
install(FILES resources/glosk.desktop DESTINATION share/applications COMPONENT Desktop)
install(FILES resources/icons/glosk.svg DESTINATION share/icons/hicolor/scalable/apps
    COMPONENT Desktop)

install(TARGETS glosk RUNTIME DESTINATION . COMPONENT Portable EXCLUDE_FROM_ALL)
install(FILES data/glosk.dat DESTINATION . RENAME GLOSK.DAT COMPONENT Portable EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME glosk)
set(CPACK_PACKAGE_VENDOR "The Glosk developers")
set(CPACK_PACKAGE_CONTACT "The Glosk developers <glosk@glosk.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find the meaning of acronyms")
set(CPACK_PACKAGE_DESCRIPTION "Glosk reads a list of acronyms and their meanings from a plain text \
file and shows it in a grid. Type the start of an acronym and press Enter to jump to the next \
one that matches.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${GLOSK_WEBSITE_URL})
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the X11 platform plugin and SVG icons;
# and the font drawn to Arial's metrics, which the windows are laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging-generators.cmake)
include(CPack)
