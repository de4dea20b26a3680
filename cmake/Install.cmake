# The installed copy: the build's bin folder as it stands (the programs, the libraries found through
# $ORIGIN, the plug-ins in CONTROLLERDLLS, the shipped database files in Database) goes to
# lib/lumetra; the programs are linked into bin; a desktop entry and an icon go to share. The
# simulators are test equipment and stay out. `make package` turns it into a Debian package.
set(LUMETRA_INSTALL_DIR lib/lumetra)
install(DIRECTORY ${LUMETRA_BIN_DIR}/ DESTINATION ${LUMETRA_INSTALL_DIR} USE_SOURCE_PERMISSIONS
        PATTERN "lonsim" EXCLUDE)
foreach(program Lumetra TWireFlasher Rotavel)
  string(TOLOWER ${program} link)
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(CREATE_LINK ../${LUMETRA_INSTALL_DIR}/${program} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${link}\" SYMBOLIC)
  ")
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lumetra.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lumetra.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumetra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Engineering tool for LonTalk building-automation networks")
set(CPACK_PACKAGE_CONTACT "Lumetra maintainers <maintainers@lumetra.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6, libqt6gui6, libqt6widgets6, libqt6network6, libqt6printsupport6, libqt6serialport6, libqt6sql6, libqt6sql6-sqlite, qt6-qpa-plugins, binutils")
include(CPack)

# The installed tree, read-only, runs (scripts/check-install.sh).
add_test(NAME Install.ReadOnlyTreeMakesAProject COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-install.sh
                                                        ${CMAKE_BINARY_DIR})
set_tests_properties(Install.ReadOnlyTreeMakesAProject PROPERTIES TIMEOUT 300)
