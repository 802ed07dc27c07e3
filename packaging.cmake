# Installation and packages.
#
# The Debian package and `cmake --install` follow the file system's rules: the program is
# <prefix>/bin/glosk and the sample data file lies in a folder of its own,
# <prefix>/share/glosk/sample/, which Glosk looks in last; so an install into any prefix, ~/.local
# and /usr/local among them, never writes over a list of a user's or an administrator's in
# <prefix>/share/glosk/. The desktop entry, icon, AppStream metadata and manual page go where
# desktops and man look for them.
# The portable archive holds the program with the sample in sample/ beside it, where Glosk looks
# last, so that a glosk.dat put beside the program, or in the user's data folder, comes first.

set(GLOSK_PACKAGING ${PROJECT_SOURCE_DIR}/resources/packaging)
set(GLOSK_GENERATED ${PROJECT_BINARY_DIR}/packaging)
set_target_properties(glosk glosk-lookup PROPERTIES INSTALL_RPATH "")

install(TARGETS glosk glosk-lookup RUNTIME DESTINATION bin COMPONENT Program)
install(FILES data/glosk.dat DESTINATION ${GLOSK_SAMPLE_FOLDER} COMPONENT Program)

# The desktop entry bears the application's name, as the desktop starts it over the session bus.
install(FILES ${GLOSK_PACKAGING}/glosk.desktop DESTINATION share/applications
    RENAME ${GLOSK_APP_ID}.desktop COMPONENT Desktop)
install(FILES resources/icons/glosk.svg DESTINATION share/icons/hicolor/scalable/apps
    COMPONENT Desktop)
configure_file(${GLOSK_PACKAGING}/glosk.metainfo.xml.in
    ${GLOSK_GENERATED}/${GLOSK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${GLOSK_GENERATED}/${GLOSK_APP_ID}.metainfo.xml DESTINATION share/metainfo
    COMPONENT Desktop)

# A session bus's service file, SERVICE.service, that starts the installed PROGRAM (a path under
# the install prefix) for the bus name SERVICE. It names the program by its installed path, so it
# is written as it is installed.
function(glosk_install_bus_service service program)
    install(CODE "
        set(GLOSK_BUS_NAME ${service})
        set(GLOSK_BUS_EXEC \"\${CMAKE_INSTALL_PREFIX}/${program}\")
        configure_file(${GLOSK_PACKAGING}/bus.service.in
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/dbus-1/services/${service}.service\"
            @ONLY)" COMPONENT Desktop)
endfunction()

# The desktop asks the running Glosk, or has the session bus start it, by its name.
glosk_install_bus_service(${GLOSK_APP_ID} bin/glosk)

# The search service answers the desktop's search: the session bus starts it by its service file;
# GNOME Shell and KRunner find it by their own files.
if(TARGET glosk-search)
    set_target_properties(glosk-search PROPERTIES INSTALL_RPATH "")
    install(TARGETS glosk-search RUNTIME DESTINATION ${GLOSK_SERVICE_FOLDER} COMPONENT Program)
    configure_file(${GLOSK_PACKAGING}/glosk-search-provider.ini.in
        ${GLOSK_GENERATED}/${GLOSK_APP_ID}.search-provider.ini @ONLY)
    install(FILES ${GLOSK_GENERATED}/${GLOSK_APP_ID}.search-provider.ini
        DESTINATION share/gnome-shell/search-providers COMPONENT Desktop)
    configure_file(${GLOSK_PACKAGING}/glosk-krunner.desktop.in
        ${GLOSK_GENERATED}/krunner/${GLOSK_APP_ID}.desktop @ONLY)
    install(FILES ${GLOSK_GENERATED}/krunner/${GLOSK_APP_ID}.desktop
        DESTINATION share/krunner/dbusplugins COMPONENT Desktop)
    glosk_install_bus_service(${GLOSK_SEARCH_BUS_NAME} ${GLOSK_SERVICE_FOLDER}/glosk-search)
endif()

set(CPACK_PACKAGE_NAME glosk)
set(CPACK_PACKAGE_VENDOR ${GLOSK_VENDOR})
set(CPACK_PACKAGE_CONTACT "The Glosk developers <glosk@glosk.example>")

# The manual page and Debian's changelog, compressed as Debian wants them: gzip -9, no name or
# time stored.
if(UNIX)
    execute_process(COMMAND date -u -R -d "${GLOSK_RELEASE_DATE} 12:00"
        OUTPUT_VARIABLE GLOSK_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
    configure_file(${GLOSK_PACKAGING}/glosk.1.in ${GLOSK_GENERATED}/glosk.1 @ONLY)
    configure_file(${GLOSK_PACKAGING}/glosk-lookup.1.in ${GLOSK_GENERATED}/glosk-lookup.1 @ONLY)
    configure_file(${GLOSK_PACKAGING}/changelog.in ${GLOSK_GENERATED}/changelog @ONLY)
    foreach(name glosk.1 glosk-lookup.1 changelog)
        add_custom_command(OUTPUT ${GLOSK_GENERATED}/${name}.gz
            COMMAND gzip -9n -c ${GLOSK_GENERATED}/${name} > ${GLOSK_GENERATED}/${name}.gz
            DEPENDS ${GLOSK_GENERATED}/${name})
    endforeach()
    add_custom_target(glosk_packaging_docs ALL
        DEPENDS ${GLOSK_GENERATED}/glosk.1.gz ${GLOSK_GENERATED}/glosk-lookup.1.gz
            ${GLOSK_GENERATED}/changelog.gz)
    install(FILES ${GLOSK_GENERATED}/glosk.1.gz ${GLOSK_GENERATED}/glosk-lookup.1.gz
        DESTINATION share/man/man1 COMPONENT Desktop)
    # The portable archive's manual pages, for man -l.
    install(FILES ${GLOSK_GENERATED}/glosk.1 ${GLOSK_GENERATED}/glosk-lookup.1 DESTINATION man
        COMPONENT Portable EXCLUDE_FROM_ALL)
    install(FILES ${GLOSK_GENERATED}/changelog.gz ${GLOSK_PACKAGING}/copyright
        DESTINATION share/doc/glosk COMPONENT Desktop)
    # Where bash-completion looks for a command's completion: a file of the command's name.
    install(FILES ${GLOSK_PACKAGING}/glosk-lookup.bash-completion
        DESTINATION share/bash-completion/completions RENAME glosk-lookup COMPONENT Desktop)
endif()

install(TARGETS glosk glosk-lookup RUNTIME DESTINATION . COMPONENT Portable EXCLUDE_FROM_ALL)
install(FILES data/glosk.dat DESTINATION sample COMPONENT Portable EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find the meaning of acronyms")
# Debian's control file keeps each line of the description as it is: lines under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Glosk reads a list of acronyms and their meanings from a plain text file"
    "and shows it in a grid. Type the start of an acronym and press Enter to"
    "jump to the next one that matches."
    "."
    "Put your own list in ~/.local/share/glosk/glosk.dat, or one for every user"
    "in /usr/local/share/glosk/; the package's sample list is used otherwise.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${GLOSK_WEBSITE_URL})
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the X11 platform plugin and SVG icons;
# and the font drawn to Arial's metrics, which the windows are laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation")
# A Wayland session without XWayland has no X server to show the window on; xdg-open opens the
# website in the user's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging-generators.cmake)
include(CPack)
