# Run by cpack once the Debian package is made (CPACK_POST_BUILD_SCRIPTS): takes out the maintainer
# scripts CPack adds to run ldconfig for libraries under usr/lib. Ours are private, found through
# $ORIGIN, so the linker's cache has nothing to learn from them; the package is built again from
# its own tree, owned by root as before.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "[.]deb$")
    continue()
  endif()
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb -R "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
  execute_process(COMMAND dpkg-deb --root-owner-group -b "${tree}" "${deb}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
