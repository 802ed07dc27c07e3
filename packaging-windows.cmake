# Glosk for Windows ships as a portable zip and an installer, which scripts/windows makes: the
# installer's script and the readme for Windows users take the project's version from here.
configure_file(resources/windows/installer.nsi.in ${PROJECT_BINARY_DIR}/installer.nsi @ONLY)
configure_file(resources/windows/README.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY)
