# The installed copy: the build's bin folder as it stands (the programs, the libraries found through
# $ORIGIN, the plug-ins in CONTROLLERDLLS, the shipped database files in Database) goes to
# lib/lumetra; the programs are linked into bin; a desktop entry, an icon, the manual pages, the
# copyright and the changelog go to share. The simulators are test equipment and stay out.
# `make package` (cpack) turns it into a Debian package; `cmake --install --strip`, which cpack
# runs, strips every program and library it installs.
set(LUMETRA_INSTALL_DIR lib/lumetra)
set(LUMETRA_MAINTAINER "Lumetra maintainers <maintainers@lumetra.invalid>")
# The day this version was released: the changelog's and the manual pages' date. Changed with the
# project's version.
set(LUMETRA_RELEASE_DAY 2026-12-29)
execute_process(COMMAND date -u -R -d "${LUMETRA_RELEASE_DAY}" OUTPUT_VARIABLE LUMETRA_RELEASE_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# The programs a user or another program starts keep their execute bit; libraries, modules and data
# are read only.
set(_programs Lumetra TWireFlasher Rotavel elf2bin)
list(JOIN _programs "|" _programs_regex)
install(DIRECTORY ${LUMETRA_BIN_DIR}/ DESTINATION ${LUMETRA_INSTALL_DIR}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
        PATTERN "lonsim" EXCLUDE
        PATTERN "vn36bsim" EXCLUDE
        REGEX "/bin/(${_programs_regex})$"
          PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The folder is copied as the build left it, so install()'s own strip of targets does not reach it:
# every ELF file in it is stripped here as Debian's tools would (the debug information stays in the
# build tree).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE _installed LIST_DIRECTORIES false
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${LUMETRA_INSTALL_DIR}/*\")
    foreach(_file \${_installed})
      if(IS_SYMLINK \"\${_file}\")
        continue()
      endif()
      file(READ \"\${_file}\" _magic LIMIT 4 HEX)
      if(NOT _magic STREQUAL \"7f454c46\")
        continue()
      endif()
      if(_file MATCHES \"[.]so\$\")
        set(_how --strip-unneeded)
      else()
        set(_how --strip-all)
      endif()
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note \${_how}
                              \"\${_file}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
")
foreach(program ${_programs})
  if(program STREQUAL "elf2bin")
    continue() # started by the flasher from beside itself
  endif()
  string(TOLOWER ${program} link)
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(CREATE_LINK ../${LUMETRA_INSTALL_DIR}/${program} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${link}\" SYMBOLIC)
  ")
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lumetra.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lumetra.svg DESTINATION share/icons/hicolor/scalable/apps)

# The manual pages and the changelog carry the project's version; Debian wants them compressed at
# the highest level, without a name or a time stamp in the header.
set(_docs ${CMAKE_BINARY_DIR}/packaging)
set(_compressed)
foreach(page lumetra twireflasher rotavel)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/man/${page}.1.in ${_docs}/man/${page}.1 @ONLY)
  list(APPEND _compressed ${_docs}/man/${page}.1)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${_docs}/changelog @ONLY)
list(APPEND _compressed ${_docs}/changelog)
set(_gz)
foreach(file ${_compressed})
  add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9nkf ${file} DEPENDS ${file} VERBATIM)
  list(APPEND _gz ${file}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${_gz})
install(FILES ${_docs}/man/lumetra.1.gz ${_docs}/man/twireflasher.1.gz ${_docs}/man/rotavel.1.gz
        DESTINATION share/man/man1)
install(FILES ${_docs}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/lumetra)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumetra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Engineering tool for LonTalk building-automation networks")
# The extended description, in lines Debian's tools take whole.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Lumetra lays out projects of LonTalk (ISO/IEC 14908-1) networks, subnets and"
  "controllers, configures each controller model through its plug-in, binds"
  "network variables, commissions and uploads the devices, monitors live values,"
  "reads logs and alarms, and backs up, restores and repairs projects. It reaches"
  "the network through a LON interface over CN/IP (UDP), a modem, a Tidewire"
  "serial interface, or HTTPS for the VN36B controller."
  "."
  "The package also holds twireflasher, which writes new firmware into a"
  "Tidewire device, and rotavel, which reads, edits and downloads the parameters"
  "of frequency converters.")
set(CPACK_PACKAGE_CONTACT "${LUMETRA_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The libraries the objects link come from the objects themselves (our own are found in the private
# folder); what is loaded at run time by name is listed by hand: Qt's SQLite driver and platform
# plug-ins, and binutils' objcopy for the flasher.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The private folder as cpack stages it; read when cpack runs, where the package folder is known
# (cpack -B).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
     "set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    \"\${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/\${CPACK_SYSTEM_NAME}/\${CPACK_GENERATOR}/\${CPACK_PACKAGE_FILE_NAME}/usr/${LUMETRA_INSTALL_DIR}\")\n")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins, binutils")
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebMaintainerScripts.cmake)
include(CPack)

# The installed tree, read-only, runs (scripts/check-install.sh).
add_test(NAME Install.ReadOnlyTreeMakesAProject COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-install.sh
                                                        ${CMAKE_BINARY_DIR})
set_tests_properties(Install.ReadOnlyTreeMakesAProject PROPERTIES TIMEOUT 300)

# The Debian package as Debian's tools take it (scripts/check-package.sh). Labelled "package": `make
# test` leaves it out where dpkg-deb or lintian is missing, and it says it is skipped when run there.
add_test(NAME Install.DebianPackagePassesDebiansTools COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-package.sh
                                                          ${CMAKE_BINARY_DIR})
set_tests_properties(Install.DebianPackagePassesDebiansTools PROPERTIES LABELS package SKIP_RETURN_CODE 77 TIMEOUT 600)
