# Helpers shared by every deliverable. Sources are globbed per folder so that adding a file needs no
# CMake edit; tests of a folder live in <folder>/tests and form one executable.

set(LUMETRA_PCH_CORE <QtCore> <vector> <string> <map> <memory> <optional> <functional> <algorithm>)
set(LUMETRA_PCH_WIDGETS ${LUMETRA_PCH_CORE} <QtGui> <QtWidgets>)

# lumetra_sources(<out-var> <dir>): the .cpp/.h files directly inside <dir>.
function(lumetra_sources out dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# lumetra_pch(<target> CORE|WIDGETS)
function(lumetra_pch target kind)
  if(kind STREQUAL "WIDGETS")
    target_precompile_headers(${target} PRIVATE ${LUMETRA_PCH_WIDGETS})
  else()
    target_precompile_headers(${target} PRIVATE ${LUMETRA_PCH_CORE})
  endif()
endfunction()

# lumetra_shared_library(<name> [OUTPUT_DIR dir] [PCH CORE|WIDGETS] LIBS ...)
# A deliverable shared library named exactly <name> (no "lib" prefix) built from the sources of the
# current folder.
function(lumetra_shared_library name)
  cmake_parse_arguments(A "" "OUTPUT_DIR;PCH" "LIBS" ${ARGN})
  lumetra_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} SHARED ${_src})
  set_target_properties(${name} PROPERTIES PREFIX "")
  if(A_OUTPUT_DIR)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${A_OUTPUT_DIR})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  if(A_PCH)
    lumetra_pch(${name} ${A_PCH})
  else()
    lumetra_pch(${name} CORE)
  endif()
endfunction()

# lumetra_plugin(<name> [PCH ..] LIBS ...): a plug-in module (<name>.so) in CONTROLLERDLLS.
function(lumetra_plugin name)
  cmake_parse_arguments(A "" "PCH" "LIBS" ${ARGN})
  lumetra_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} MODULE ${_src})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${LUMETRA_PLUGIN_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  if(A_PCH)
    lumetra_pch(${name} ${A_PCH})
  else()
    lumetra_pch(${name} WIDGETS)
  endif()
endfunction()

# lumetra_tests(<name> [GUI] [DIR dir] [PCH ..] LIBS ...): one GoogleTest executable from <dir>/*.cpp
# (default: the current folder's tests/), built at -O1, registered with CTest test by test.
# GUI gives the tests a QApplication.
function(lumetra_tests name)
  cmake_parse_arguments(A "GUI" "DIR;PCH" "LIBS" ${ARGN})
  set(_support testsupport)
  if(A_GUI)
    set(_support testsupport_gui)
  endif()
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB _src CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.h)
  add_executable(${name} ${_src})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_options(${name} PRIVATE -O1)
  target_link_libraries(${name} PRIVATE ${_support} ${A_LIBS} GTest::gmock)
  if(A_PCH)
    lumetra_pch(${name} ${A_PCH})
  else()
    lumetra_pch(${name} CORE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LUMETRA_BIN_DIR=${LUMETRA_BIN_DIR}"
               LABELS ${name})
endfunction()

# lumetra_database_file(<target> OUTPUT <file name> SOURCES a.sql ... [CHECK checks.sql]):
# builds a SQLite file in the Database folder from SQL text.
function(lumetra_database_file target)
  cmake_parse_arguments(A "" "OUTPUT;CHECK" "SOURCES" ${ARGN})
  set(_out ${LUMETRA_DATABASE_DIR}/${A_OUTPUT})
  set(_args ${_out} ${A_SOURCES})
  set(_deps ${A_SOURCES})
  if(A_CHECK)
    list(APPEND _args --check ${A_CHECK})
    list(APPEND _deps ${A_CHECK})
  endif()
  add_custom_command(OUTPUT ${_out}
    COMMAND mkdb ${_args}
    DEPENDS mkdb ${_deps}
    COMMENT "Building Database/${A_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${_out})
endfunction()
