# Helpers shared by every deliverable. Sources are globbed per folder so that adding a file needs no
# CMake edit; tests of a folder live in <folder>/tests and form one executable.

# Tests are built at -O1, and in the default build with line tables only: enough for a stack trace, and
# a third cheaper to compile than full debug information. A Debug build keeps it all.
set(LUMETRA_TEST_OPTIONS -O1 $<$<CONFIG:RelWithDebInfo>:-g1>)

# Where the test programs are built. Tests find what they need from there at run time (test
# support's testPluginBase, sourcePath), not from paths compiled in.
set(LUMETRA_TEST_DIR ${CMAKE_BINARY_DIR}/tests)

# The temporary folder of the tests (TMPDIR), under which each test program makes its private folders
# and projects. Most of a test's time on a disk is the engine's flushes of the files it makes (each
# commit waits for the disk, and a shared disk is slow to answer), which in a memory folder cost
# nothing: a memory folder is taken where there is one with room to spare. Empty: the system's
# temporary folder. Only the tests' files go there; what they check is the same on either.
if(NOT DEFINED LUMETRA_TEST_TMPDIR)
  set(_tmp "")
  if(IS_DIRECTORY /dev/shm)
    execute_process(COMMAND df -Pk /dev/shm OUTPUT_VARIABLE _df RESULT_VARIABLE _rc ERROR_QUIET)
    if(_rc EQUAL 0 AND _df MATCHES "\n[^ ]+ +[0-9]+ +[0-9]+ +([0-9]+)")
      # A run of the whole suite keeps well under a gigabyte there at a time.
      if(CMAKE_MATCH_1 GREATER 2097152)
        execute_process(COMMAND test -w /dev/shm RESULT_VARIABLE _rc)
        if(_rc EQUAL 0)
          set(_tmp /dev/shm)
        endif()
      endif()
    endif()
  endif()
  set(LUMETRA_TEST_TMPDIR "${_tmp}" CACHE PATH "Temporary folder of the tests (empty: the system's)")
endif()

# Precompiled headers (LUMETRA_PCH, on by default: see the top-level CMakeLists.txt). GCC takes a
# precompiled header only with the options it was made with, so there is one per set of options, made
# once by a small target of its own and reused by every target of the set (lumetra_pch):
#   CORE       libraries and programs without windows
#   WIDGETS    code that shows windows, and the plug-ins
#   TESTS      test executables (LUMETRA_TEST_OPTIONS)
#   TESTS_GUI  widget tests (LUMETRA_TEST_OPTIONS)
# Each holds the headers that most of its sources include, not whole modules: every source pays for
# loading the whole precompiled header, used or not.
set(LUMETRA_PCH_CORE
  <QByteArray> <QDateTime> <QDebug> <QHash> <QList> <QMap> <QObject> <QSet> <QString> <QStringList>
  <QVariant>
  <algorithm> <cstdint> <cstring> <functional> <map> <memory> <mutex> <optional> <string> <vector>)
set(LUMETRA_PCH_WIDGETS ${LUMETRA_PCH_CORE}
  <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QDialogButtonBox> <QFormLayout> <QLabel>
  <QLineEdit> <QPushButton> <QTreeWidget> <QWidget>)
set(_lumetra_pch_test <QDir> <QFile> <QFileInfo> <QTemporaryDir> <gtest/gtest.h>)
set(LUMETRA_PCH_TESTS ${LUMETRA_PCH_CORE} ${_lumetra_pch_test})
set(LUMETRA_PCH_TESTS_GUI ${LUMETRA_PCH_WIDGETS} ${_lumetra_pch_test})

# The target that makes the precompiled header of one set; it links what the set's users link, so that
# its options are theirs.
function(_lumetra_pch_target kind)
  string(TOLOWER lumetra_pch_${kind} _t)
  add_library(${_t} OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch.cpp)
  set_target_properties(${_t} PROPERTIES AUTOMOC OFF)
  if(kind MATCHES "WIDGETS|GUI")
    target_link_libraries(${_t} PRIVATE Qt6::Widgets)
  else()
    target_link_libraries(${_t} PRIVATE Qt6::Core)
  endif()
  if(kind MATCHES "TESTS")
    target_compile_options(${_t} PRIVATE ${LUMETRA_TEST_OPTIONS})
    target_link_libraries(${_t} PRIVATE GTest::gtest)
  endif()
  target_precompile_headers(${_t} PRIVATE ${LUMETRA_PCH_${kind}})
endfunction()
if(LUMETRA_PCH)
  foreach(_kind CORE WIDGETS TESTS TESTS_GUI)
    _lumetra_pch_target(${_kind})
  endforeach()
endif()

# lumetra_pch(<target> CORE|WIDGETS|TESTS|TESTS_GUI): with LUMETRA_PCH, <target> uses the set's
# precompiled header.
function(lumetra_pch target kind)
  if(NOT kind MATCHES "^(CORE|WIDGETS|TESTS|TESTS_GUI)$")
    message(FATAL_ERROR "lumetra_pch(${target}): no precompiled header set ${kind}")
  endif()
  if(NOT LUMETRA_PCH)
    return()
  endif()
  string(TOLOWER lumetra_pch_${kind} _t)
  target_precompile_headers(${target} REUSE_FROM ${_t})
  # Outside the widget code there is next to nothing for moc: loading the precompiled header would
  # cost more than the file that moc writes.
  if(NOT kind STREQUAL "WIDGETS")
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# Sources are compiled in batches, each batch in one compiler run: most of what a source costs is the
# headers and the inline code it shares with its neighbours. In a batch a source sees what the sources
# before it declare at file scope and include, so a source joins a batch only if that cannot change it:
# it names nothing that the batch's sources declare at file scope (a helper in an anonymous namespace, a
# static function, a constant, a type, a using-declaration other than the same one), the batch's
# sources name nothing that it declares there, it has every using-directive the batch has, and no
# source of the batch defines a macro. Batches are filled in name
# order, each source going to the first that takes it. The batch files include the sources by relative
# path, so that a clone in another folder still hits the compiler cache.
# Every target of the tree is batched at the end of the configuration (lumetra_batch_all), also those
# whose sources come in later. A source that moc must see (#include "x.moc"), has options of its own or
# is generated is compiled alone, and so is every source of a target with the property
# LUMETRA_NO_BATCH. With LUMETRA_BATCH=1 every source is compiled alone.
set(LUMETRA_BATCH 8 CACHE STRING "Sources compiled together in one compiler run (1: each alone)")

# _lumetra_file_scope(<prefix> <file>): what <file> has at file scope (lines that start in the first
# column, as every source here is written): <prefix>_names it declares, <prefix>_using (qualified names
# of its using-declarations), <prefix>_dirs (namespaces of its using-directives), <prefix>_macro (it
# defines a macro), and <prefix>_words (every identifier in it).
function(_lumetra_file_scope prefix file)
  file(READ ${file} _text)
  # Semicolons would split the text as a CMake list, and square brackets hold splitting off.
  string(REPLACE ";" "@" _text "\n${_text}")
  string(REPLACE "[" "(" _text "${_text}")
  string(REPLACE "]" ")" _text "${_text}")
  set(_id "[A-Za-z_][A-Za-z0-9_]*")
  set(_type "[A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&]")
  set(_names)
  # Functions and variables: a type, then the name and "(" (or "["), "=", "{" or the end of the
  # statement. A class head is left to the types below: what it names before "{" are its bases.
  string(REGEX MATCHALL "\n${_type}${_id} ?[(={@]" _decl "${_text}")
  foreach(_m ${_decl})
    if(NOT _m MATCHES "^\n(using|namespace|return|class|struct|union|enum) ")
      string(REGEX REPLACE ".*[ *&](${_id}) ?[(={@]$" "\\1" _n "${_m}")
      list(APPEND _names ${_n})
    endif()
  endforeach()
  # Types and aliases.
  string(REGEX MATCHALL "\n(struct|class|union|enum|enum class|enum struct) ${_id}" _decl "${_text}")
  string(REGEX MATCHALL "\nusing ${_id} ?=" _alias "${_text}")
  foreach(_m ${_decl} ${_alias})
    string(REGEX REPLACE ".*[ ](${_id}) ?=?$" "\\1" _n "${_m}")
    list(APPEND _names ${_n})
  endforeach()
  string(REGEX MATCHALL "\nusing [A-Za-z0-9_:]*::${_id} ?@" _using "${_text}")
  list(TRANSFORM _using REPLACE "^\nusing ([A-Za-z0-9_:]*::${_id}) ?@$" "\\1")
  string(REGEX MATCHALL "\nusing namespace [A-Za-z0-9_:]+" _dirs "${_text}")
  list(TRANSFORM _dirs REPLACE "^\nusing namespace " "")
  set(_macro FALSE)
  if(_text MATCHES "\n#[ \t]*define ")
    set(_macro TRUE)
  endif()
  string(REGEX MATCHALL "${_id}" _words "${_text}")
  list(REMOVE_DUPLICATES _words)
  list(REMOVE_DUPLICATES _names)
  set(${prefix}_names ${_names} PARENT_SCOPE)
  set(${prefix}_using ${_using} PARENT_SCOPE)
  set(${prefix}_dirs ${_dirs} PARENT_SCOPE)
  set(${prefix}_macro ${_macro} PARENT_SCOPE)
  set(${prefix}_words ${_words} PARENT_SCOPE)
endfunction()

# _lumetra_batch(<target>): the target compiles its .cpp sources in batches.
function(_lumetra_batch target)
  get_target_property(_dir ${target} SOURCE_DIR)
  get_target_property(_bin ${target} BINARY_DIR)
  get_target_property(_all ${target} SOURCES)
  set(_cpp)
  set(_other)
  foreach(_src ${_all})
    set(_alone FALSE)
    if(NOT _src MATCHES "\\.cpp$" OR _src MATCHES "^\\$<")
      set(_alone TRUE)
    else()
      get_filename_component(_abs ${_src} ABSOLUTE BASE_DIR ${_dir})
      foreach(_prop GENERATED COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES SKIP_PRECOMPILE_HEADERS
                    SKIP_UNITY_BUILD_INCLUSION)
        get_source_file_property(_v ${_src} TARGET_DIRECTORY ${target} ${_prop})
        if(_v)
          set(_alone TRUE)
        endif()
      endforeach()
      if(NOT _alone AND EXISTS ${_abs})
        file(STRINGS ${_abs} _moc REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](moc_[^\">]*|[^\">]*\\.moc)[\">]")
        if(_moc)
          set(_alone TRUE)
        endif()
      else()
        set(_alone TRUE)
      endif()
    endif()
    if(_alone)
      list(APPEND _other ${_src})
    else()
      list(APPEND _cpp ${_abs})
    endif()
  endforeach()
  list(SORT _cpp)
  list(LENGTH _cpp _n)
  if(_n LESS_EQUAL 1)
    return()
  endif()
  set(_out ${_bin}/${target}_batches)
  set(_nb 0)
  foreach(_src ${_cpp})
    _lumetra_file_scope(_f ${_src})
    set(_k 0)
    while(_k LESS _nb)
      set(_takes TRUE)
      if(_count_${_k} GREATER_EQUAL LUMETRA_BATCH)
        set(_takes FALSE)
      endif()
      foreach(_d ${_dirs_${_k}})
        if(NOT _d IN_LIST _f_dirs)
          set(_takes FALSE)
        endif()
      endforeach()
      if(_takes AND _local_${_k})
        # The words of this source that the batch declares; a name both bring in by the same
        # using-declaration is no clash.
        string(REPLACE ";" "|" _alt "${_local_${_k}}")
        set(_hits ${_f_words})
        list(FILTER _hits INCLUDE REGEX "^(${_alt})$")
        foreach(_h ${_hits})
          set(_same FALSE)
          foreach(_u ${_f_using})
            if(_u MATCHES "::${_h}$" AND _u IN_LIST _using_${_k} AND NOT _h IN_LIST _declared_${_k})
              set(_same TRUE)
            endif()
          endforeach()
          if(NOT _same)
            set(_takes FALSE)
          endif()
        endforeach()
      endif()
      if(_takes AND _f_names)
        # Nor may the batch name what this source declares: it may come from a header that this
        # source does not include.
        string(REPLACE ";" "|" _alt "${_f_names}")
        set(_hits ${_words_${_k}})
        list(FILTER _hits INCLUDE REGEX "^(${_alt})$")
        if(_hits)
          set(_takes FALSE)
        endif()
      endif()
      if(_takes)
        break()
      endif()
      math(EXPR _k "${_k} + 1")
    endwhile()
    if(_k EQUAL _nb)
      math(EXPR _nb "${_nb} + 1")
      set(_content_${_k} "")
      set(_count_${_k} 0)
      set(_local_${_k})
      set(_declared_${_k})
      set(_using_${_k})
      set(_dirs_${_k})
      set(_words_${_k})
    endif()
    file(RELATIVE_PATH _rel ${_out} ${_src})
    string(APPEND _content_${_k} "#include \"${_rel}\"\n")
    math(EXPR _count_${_k} "${_count_${_k}} + 1")
    list(APPEND _declared_${_k} ${_f_names})
    list(APPEND _local_${_k} ${_f_names})
    list(APPEND _using_${_k} ${_f_using})
    foreach(_u ${_f_using})
      string(REGEX REPLACE ".*::" "" _n "${_u}")
      list(APPEND _local_${_k} ${_n})
    endforeach()
    list(APPEND _dirs_${_k} ${_f_dirs})
    list(APPEND _words_${_k} ${_f_words})
    list(REMOVE_DUPLICATES _words_${_k})
    if(_f_macro)
      set(_count_${_k} ${LUMETRA_BATCH})
    endif()
  endforeach()
  set(_batches)
  set(_k 0)
  while(_k LESS _nb)
    list(APPEND _batches "${_content_${_k}}")
    math(EXPR _k "${_k} + 1")
  endwhile()
  set(_k 0)
  foreach(_content IN LISTS _batches)
    file(GENERATE OUTPUT ${_out}/batch${_k}.cpp
      CONTENT "// Made by the build: these sources in one compiler run.\n${_content}")
    # In a batch its sources are included files, and GCC warns of each type in an anonymous
    # namespace that a type of an included file uses; compiled alone they are main files, no warning.
    set_source_files_properties(${_out}/batch${_k}.cpp TARGET_DIRECTORY ${target}
      PROPERTIES COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    list(APPEND _other ${_out}/batch${_k}.cpp)
    math(EXPR _k "${_k} + 1")
  endforeach()
  # Batches left from a configuration with more of them.
  file(GLOB _old ${_out}/batch*.cpp)
  foreach(_f ${_old})
    if(NOT _f IN_LIST _other)
      file(REMOVE ${_f})
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${_other})
endfunction()

# _lumetra_targets(<out-var> <dir>): the targets defined in <dir> and below.
function(_lumetra_targets out dir)
  get_property(_t DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub ${_subdirs})
    _lumetra_targets(_more ${_sub})
    list(APPEND _t ${_more})
  endforeach()
  set(${out} ${_t} PARENT_SCOPE)
endfunction()

# lumetra_batch_all(): batches the sources of every target of the tree; called once, at the end of the
# top-level CMakeLists.txt.
function(lumetra_batch_all)
  if(LUMETRA_BATCH LESS_EQUAL 1)
    return()
  endif()
  _lumetra_targets(_targets ${CMAKE_SOURCE_DIR})
  # A static library that goes into a shared library may be in several modules of one process, each
  # with its own copy of what it took and the first one loaded answering for all: it keeps one object
  # per source, so that each module takes only the objects it needs, as it would unbatched.
  set(_shared_parts)
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    if(_type MATCHES "^(SHARED|MODULE)_LIBRARY$")
      get_target_property(_libs ${_t} LINK_LIBRARIES)
      if(_libs)
        list(APPEND _shared_parts ${_libs})
      endif()
    endif()
  endforeach()
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    get_target_property(_no ${_t} LUMETRA_NO_BATCH)
    get_target_property(_visibility ${_t} CXX_VISIBILITY_PRESET)
    # With hidden symbols each module answers for its own copy.
    if(_type STREQUAL "STATIC_LIBRARY" AND _t IN_LIST _shared_parts AND NOT _visibility STREQUAL "hidden")
      set(_no TRUE)
    endif()
    if(_type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" AND NOT _no
       AND NOT _t MATCHES "^lumetra_pch_")
      _lumetra_batch(${_t})
    endif()
  endforeach()
endfunction()

# _lumetra_glob_sources(<out-var> <pattern>...): file(GLOB CONFIGURE_DEPENDS) for a target's sources.
# With Ninja, a target's moc step runs again only when a file of its depfile changes: what moc read, the
# sources it was given and the list files of the target's folder. A file that the glob brings in changes
# none of them when it comes without touching an existing source: a new folder of screens, a header with
# no source, a source compiled alone or in a new batch. Moc then never sees its class, which is left
# without a metaobject. So the glob's result is kept in a file of the folder's list files
# (CMAKE_CONFIGURE_DEPENDS), rewritten only when the result changes, and moc runs again when it is.
function(_lumetra_glob_sources out)
  file(GLOB _found CONFIGURE_DEPENDS ${ARGN})
  string(MD5 _key "${ARGN}")
  set(_record ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/lumetra_globs/${_key}.txt)
  list(JOIN _found "\n" _text)
  if(EXISTS ${_record})
    file(READ ${_record} _old)
  else()
    # A tree configured before the record existed has moc steps that do not depend on it yet: they
    # run once more, and from then on they do.
    set(_old "-")
    file(GLOB _stamps ${CMAKE_CURRENT_BINARY_DIR}/*_autogen/timestamp)
    if(_stamps)
      file(REMOVE ${_stamps})
    endif()
  endif()
  if(NOT _old STREQUAL _text)
    file(WRITE ${_record} "${_text}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_record})
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# lumetra_sources(<out-var> <dir>): the .cpp/.h files directly inside <dir>.
function(lumetra_sources out dir)
  _lumetra_glob_sources(_src ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${_src} PARENT_SCOPE)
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

# The linker's list of what a plug-in module shows: the export names of PluginExports.h and nothing
# else. Hidden visibility alone leaves the standard library's template instantiations visible (they
# keep the library's own visibility), and an unoptimised build keeps some of them as functions of the
# module (std::map<QString, double> under a QMap).
function(_lumetra_plugin_export_map out)
  set(_header ${CMAKE_SOURCE_DIR}/pluginkit/core/PluginExports.h)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_header})
  file(STRINGS ${_header} _lines REGEX "inline constexpr const char\\* [A-Za-z0-9_]+ = \"[A-Za-z0-9_]+\"")
  set(_names "")
  foreach(_line ${_lines})
    string(REGEX REPLACE ".*= \"([A-Za-z0-9_]+)\".*" "\\1" _name "${_line}")
    string(APPEND _names "    ${_name};\n")
  endforeach()
  set(_map ${CMAKE_BINARY_DIR}/plugin-exports.map)
  file(CONFIGURE OUTPUT ${_map} CONTENT "{\n  global:\n${_names}  local: *;\n};\n")
  set(${out} ${_map} PARENT_SCOPE)
endfunction()

# lumetra_plugin(<name> [PCH ..] [SOURCES ...] LIBS ...): a plug-in module (<name>.so) in CONTROLLERDLLS
# from the sources given, by default the current folder's. Only its exports are visible: it is compiled
# with hidden symbols, linked with the list of export names, takes nothing visible from the static
# libraries it links, and a test lists its dynamic symbols against the export names of PluginExports.h.
function(lumetra_plugin name)
  cmake_parse_arguments(A "" "PCH" "LIBS;SOURCES" ${ARGN})
  if(A_SOURCES)
    set(_src ${A_SOURCES})
  else()
    lumetra_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_library(${name} MODULE ${_src})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${LUMETRA_PLUGIN_DIR})
  lumetra_hidden_symbols(${name})
  # Once loaded, a module stays mapped when it is freed (as one with unique symbols always did): the
  # widget kit keeps its classes' meta-objects and texts it was handed, which would point into an
  # unmapped module.
  target_link_options(${name} PRIVATE "LINKER:--exclude-libs,ALL" "LINKER:-z,nodelete")
  _lumetra_plugin_export_map(_map)
  target_link_options(${name} PRIVATE "LINKER:--version-script=${_map}")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${_map})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  if(A_PCH)
    lumetra_pch(${name} ${A_PCH})
  else()
    lumetra_pch(${name} WIDGETS)
  endif()
  add_test(NAME PluginModules.${name}ShowsOnlyItsExports
           COMMAND ${CMAKE_COMMAND} -DCHECK=exports -DMODULE=$<TARGET_FILE:${name}>
                   -DHEADER=${CMAKE_SOURCE_DIR}/pluginkit/core/PluginExports.h
                   -P ${CMAKE_SOURCE_DIR}/cmake/PluginChecks.cmake)
endfunction()

# lumetra_hidden_symbols(<target>...): the targets' symbols stay inside the module they are linked
# into; what must be seen from outside is marked (LUMETRA_EXPORT).
function(lumetra_hidden_symbols)
  set_target_properties(${ARGN} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# lumetra_plugin_family(<family> [MODULES <deliverable>...] [CORE_LIBS ...] [SCREENS_LIBS ...]
#                       [TEST_LIBS ...] [E2E_LIBS ...] [CATALOGUES <catalogue>...])
# A controller plug-in folder, plugins/<family>/, built from its layout:
#   core/           <family>_core, the model's data and rules: pluginkit_core and the core libraries
#                   (and CORE_LIBS), never Qt Gui or Widgets
#   screens/        <family>_screens, the sheet, pages and dialogs on the toolkit, handed the core's
#                   objects (and SCREENS_LIBS)
#   *.cpp           the exports, built into one module per deliverable of the family (MODULES, by
#                   default the family's name); each module's sources see LUMETRA_PLUGIN_MODULE, its
#                   name, by which the family's table of differences gives the module its model
#   tests/core/     <family>_core_tests, without a QApplication
#   tests/screens/  <family>_tests, with one
#   tests/          the fixtures both share
#   e2e/            <family>_e2e_tests: the program's own commissioning, upload or restore with the
#                   shipped modules against the simulated site (and E2E_LIBS)
#   help/           its help pages and keyword map, joining the program's (lumetra_help_pages)
#   shipped/        files the plug-in reads beside the program's libraries, copied into the bin folder;
#                   each <name>.sql there is built into Database/<name>.mdb
# Every test program gets the shared plug-in fixture (pluginkit/testing), TEST_LIBS, the modules, the
# catalogue files CATALOGUES (with the project template and the units catalogue), lonsim and the
# test stand-ins. The test PluginLayers.<family>CoreIsHeadless (lumetra_plugin_families) fails when
# the core includes or links Qt Gui or Widgets.
function(lumetra_plugin_family family)
  cmake_parse_arguments(A "" "" "MODULES;CORE_LIBS;SCREENS_LIBS;TEST_LIBS;E2E_LIBS;CATALOGUES" ${ARGN})
  if(NOT A_MODULES)
    set(A_MODULES ${family})
  endif()
  set(_dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(_core ${family}_core)
  set(_screens ${family}_screens)

  lumetra_sources(_src ${_dir}/core)
  add_library(${_core} STATIC ${_src})
  target_include_directories(${_core} PUBLIC ${_dir}/core)
  target_link_libraries(${_core} PUBLIC pluginkit_core Datawell engineering binding CORVEXCOMM platform Qt6::Core
                                        ${A_CORE_LIBS})
  lumetra_pch(${_core} CORE)

  lumetra_sources(_src ${_dir}/screens)
  add_library(${_screens} STATIC ${_src})
  target_include_directories(${_screens} PUBLIC ${_dir}/screens)
  target_link_libraries(${_screens} PUBLIC ${_core} pluginkit Qt6::Widgets ${A_SCREENS_LIBS})
  lumetra_pch(${_screens} WIDGETS)
  # Inside the modules only: each module keeps its own copy, so they may be batched like any other.
  lumetra_hidden_symbols(${_core} ${_screens})

  # Its help pages, if it has any (help/), join the program's.
  lumetra_help_pages(${_dir}/help)

  file(GLOB _shipped CONFIGURE_DEPENDS ${_dir}/shipped/*)
  set(_shipped_databases)
  foreach(_file ${_shipped})
    get_filename_component(_name ${_file} NAME)
    get_filename_component(_stem ${_file} NAME_WE)
    if(_name MATCHES "\\.sql$")
      lumetra_database_file(${family}_${_stem}_database OUTPUT ${_stem}.mdb SOURCES ${_file})
      list(APPEND _shipped_databases ${family}_${_stem}_database)
    else()
      configure_file(${_file} ${LUMETRA_BIN_DIR}/${_name} COPYONLY)
    endif()
  endforeach()

  lumetra_sources(_exports ${_dir})
  foreach(_module ${A_MODULES})
    lumetra_plugin(${_module} SOURCES ${_exports} LIBS ${_screens})
    target_compile_definitions(${_module} PRIVATE LUMETRA_PLUGIN_MODULE="${_module}")
    if(_shipped_databases)
      add_dependencies(${_module} ${_shipped_databases})
    endif()
    file(RELATIVE_PATH _out ${CMAKE_BINARY_DIR} ${LUMETRA_PLUGIN_DIR}/${_module}.so)
    set_property(GLOBAL APPEND PROPERTY LUMETRA_PLUGIN_OUTPUTS "${family}|${_out}")
    set_property(GLOBAL APPEND PROPERTY LUMETRA_PLUGIN_MODULES ${_module})
  endforeach()

  set(_programs)
  file(GLOB _core_tests CONFIGURE_DEPENDS ${_dir}/tests/core/*.cpp)
  if(_core_tests)
    lumetra_tests(${family}_core_tests DIR ${_dir}/tests/core LIBS ${_core} pluginkit_testing ${A_TEST_LIBS})
    list(APPEND _programs ${family}_core_tests)
  endif()
  set_property(GLOBAL APPEND PROPERTY LUMETRA_PLUGIN_CORES
               "${family}|${_core}|${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${_core}.dir/")
  file(GLOB _screen_tests CONFIGURE_DEPENDS ${_dir}/tests/screens/*.cpp)
  if(_screen_tests)
    lumetra_tests(${family}_tests GUI PCH WIDGETS DIR ${_dir}/tests/screens
                  LIBS ${_screens} pluginkit_testing ${A_TEST_LIBS} Qt6::Test)
    list(APPEND _programs ${family}_tests)
  endif()
  file(GLOB _e2e CONFIGURE_DEPENDS ${_dir}/e2e/*.cpp)
  if(_e2e)
    lumetra_tests(${family}_e2e_tests GUI PCH WIDGETS DIR ${_dir}/e2e
                  LIBS ${_screens} pluginkit_testing ${A_TEST_LIBS} ${A_E2E_LIBS})
    list(APPEND _programs ${family}_e2e_tests)
  endif()
  foreach(_program ${_programs})
    target_include_directories(${_program} PRIVATE ${_dir}/tests)
    add_dependencies(${_program} ${A_MODULES} project_template engineering_units lonsim ${LUMETRA_TEST_PLUGINS})
    foreach(_catalogue ${A_CATALOGUES})
      add_dependencies(${_program} catalogue_${_catalogue})
    endforeach()
    file(RELATIVE_PATH _out ${CMAKE_BINARY_DIR} ${LUMETRA_TEST_DIR}/${_program})
    set_property(GLOBAL APPEND PROPERTY LUMETRA_PLUGIN_OUTPUTS "${family}|${_out}")
  endforeach()
  file(RELATIVE_PATH _out ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  set_property(GLOBAL APPEND PROPERTY LUMETRA_PLUGIN_FAMILIES "${family}|${_out}/")
endfunction()

# lumetra_tests(<name> [GUI] [DIR dir] [PCH ..] LIBS ...): one GoogleTest executable from <dir>/*.cpp
# (default: the current folder's tests/) in LUMETRA_TEST_DIR, built at -O1, registered with CTest test
# by test.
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
  _lumetra_glob_sources(_src ${A_DIR}/*.cpp ${A_DIR}/*.h)
  add_executable(${name} ${_src})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LUMETRA_TEST_DIR})
  target_compile_options(${name} PRIVATE ${LUMETRA_TEST_OPTIONS})
  target_link_libraries(${name} PRIVATE ${_support} ${A_LIBS} GTest::gmock)
  if(A_PCH STREQUAL "WIDGETS" OR (A_GUI AND NOT A_PCH))
    lumetra_pch(${name} TESTS_GUI)
  else()
    lumetra_pch(${name} TESTS)
  endif()
  set(_environment "QT_QPA_PLATFORM=offscreen;LUMETRA_BIN_DIR=${LUMETRA_BIN_DIR}")
  if(LUMETRA_TEST_TMPDIR)
    list(APPEND _environment "TMPDIR=${LUMETRA_TEST_TMPDIR}")
  endif()
  # A test named DISABLED_* is the child process of another test: it runs only when that one starts it.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_FILTER "-*.DISABLED_*"
    PROPERTIES ENVIRONMENT "${_environment}"
               LABELS ${name})
endfunction()

# _lumetra_link_closure(<out-var> <target>): every library the target links, directly or through
# another, by target name.
function(_lumetra_link_closure out target)
  set(_seen)
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(NOT TARGET ${_t} OR _t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_type ${_t} TYPE)
    set(_libs)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_direct ${_t} LINK_LIBRARIES)
      if(_direct)
        list(APPEND _libs ${_direct})
      endif()
    endif()
    get_target_property(_interface ${_t} INTERFACE_LINK_LIBRARIES)
    if(_interface)
      list(APPEND _libs ${_interface})
    endif()
    foreach(_l ${_libs})
      # $<LINK_ONLY:x> and the like name their target inside.
      string(REGEX REPLACE "^\\$<[A-Z_]+:([^>]+)>$" "\\1" _l "${_l}")
      list(APPEND _todo ${_l})
    endforeach()
  endwhile()
  list(REMOVE_ITEM _seen ${target})
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# lumetra_plugin_families(): once every target is defined, at the end of the top-level CMakeLists.txt.
# - The test PluginLayers.<family>CoreIsHeadless of each family: the core links neither Qt Gui nor
#   Widgets (by its targets, and by what the linker kept in its core test program), and no object of
#   the core included a header of theirs.
# - build/plugin-families.txt, what each family builds, for make build-stats: "<family> <folder of its
#   objects>" and "<family> <program or module>", relative to the build folder.
function(lumetra_plugin_families)
  get_property(_cores GLOBAL PROPERTY LUMETRA_PLUGIN_CORES)
  foreach(_entry ${_cores})
    string(REPLACE "|" ";" _entry "${_entry}")
    list(GET _entry 0 _family)
    list(GET _entry 1 _core)
    list(GET _entry 2 _objects)
    _lumetra_link_closure(_links ${_core})
    list(FILTER _links INCLUDE REGEX "^Qt6::(Gui|Widgets)$")
    list(JOIN _links "," _links)
    set(_program)
    set(_program_links)
    if(TARGET ${_family}_core_tests)
      set(_program -DPROGRAM=$<TARGET_FILE:${_family}_core_tests>)
      # By its targets too: what the linker keeps of a library that nothing calls depends on the
      # build (a sanitizer build links every library named).
      _lumetra_link_closure(_program_links ${_family}_core_tests)
      list(FILTER _program_links INCLUDE REGEX "^Qt6::(Gui|Widgets)$")
      list(JOIN _program_links "," _program_links)
    endif()
    add_test(NAME PluginLayers.${_family}CoreIsHeadless
             COMMAND ${CMAKE_COMMAND} -DCHECK=headless -DTARGET=${_core} "-DLINKS=${_links}" ${_program}
                     "-DPROGRAM_LINKS=${_program_links}"
                     -DBUILD_DIR=${CMAKE_BINARY_DIR}
                     -DGENERATOR=${CMAKE_GENERATOR} -DOBJECTS=${_objects}
                     -P ${CMAKE_SOURCE_DIR}/cmake/PluginChecks.cmake)
  endforeach()

  get_property(_families GLOBAL PROPERTY LUMETRA_PLUGIN_FAMILIES)
  get_property(_outputs GLOBAL PROPERTY LUMETRA_PLUGIN_OUTPUTS)
  set(_lines "")
  foreach(_entry ${_families} ${_outputs})
    string(REPLACE "|" " " _entry "${_entry}")
    string(APPEND _lines "${_entry}\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/plugin-families.txt CONTENT "${_lines}")
endfunction()

# lumetra_help_pages(<folder>): the help pages (*.html) and keyword maps (*.keywords) of <folder>
# join the program's help, "help/Lumetra" beside the program, where the help calls that name
# "Lumetra.hlp" find them. A keyword map's lines are "keyword<TAB>page" or "keyword<TAB>page#place".
function(lumetra_help_pages folder)
  file(GLOB _pages CONFIGURE_DEPENDS ${folder}/*.html ${folder}/*.keywords)
  foreach(_page ${_pages})
    get_filename_component(_name ${_page} NAME)
    configure_file(${_page} ${LUMETRA_BIN_DIR}/help/Lumetra/${_name} COPYONLY)
  endforeach()
endfunction()

# lumetra_database_file(<target> OUTPUT <file name> SOURCES a.sql ... [CHECK checks.sql ...]):
# builds a SQLite file in the Database folder from SQL text; the check files run in order.
function(lumetra_database_file target)
  cmake_parse_arguments(A "" "OUTPUT" "SOURCES;CHECK" ${ARGN})
  set(_out ${LUMETRA_DATABASE_DIR}/${A_OUTPUT})
  set(_args ${_out} ${A_SOURCES})
  set(_deps ${A_SOURCES})
  foreach(_check ${A_CHECK})
    list(APPEND _args --check ${_check})
    list(APPEND _deps ${_check})
  endforeach()
  add_custom_command(OUTPUT ${_out}
    COMMAND mkdb ${_args}
    DEPENDS mkdb ${_deps}
    COMMENT "Building Database/${A_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${_out})
endfunction()

# lumetra_version_info(): every deliverable (a program or library built into the bin folder or below)
# carries its product version and a file description in an ELF note of owner "Lumetra" (type 1, the
# pairs "ProductVersion", "FileDescription" as NUL-ended texts), which the component version dialog
# reads from the file without loading it. Called once, at the end of the top-level CMakeLists.txt.
function(lumetra_version_info)
  # The release the application title names (its version test holds the two together).
  set(_version 05.01.00.00)
  # What each deliverable is; one not named here is described by its name.
  set(_descriptions
    "Lumetra|Lumetra engineering tool for LonTalk networks"
    "Datawell|Project and catalogue database library"
    "engineering|Engineering units library"
    "CORVEXCOMM|LON communication library"
    "binding|Network variable binding library"
    "DOROZERA32|LON interface kit"
    "pluginkit|Plug-in screens toolkit"
    "pluginkit_core|Plug-in interface library"
    "alarm|Alarm control"
    "Timegrid|Schedule control"
    "QENLOGS|Alarms and logs viewer"
    "QENNetworkGroup|Network group library"
    "CORVEXMONITORING|Monitoring library"
    "vn36bconfig|VN36B configuration plug-in"
    "TWireFlasher|Tidewire firmware flasher"
    "Rotavel|Drive parameter program"
    "elf2bin|Firmware image converter"
    "lonsim|Simulated LON devices")
  _lumetra_targets(_targets ${CMAKE_SOURCE_DIR})
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    if(_type STREQUAL "EXECUTABLE")
      get_target_property(_dir ${_t} RUNTIME_OUTPUT_DIRECTORY)
    elseif(_type MATCHES "^(SHARED|MODULE)_LIBRARY$")
      get_target_property(_dir ${_t} LIBRARY_OUTPUT_DIRECTORY)
    else()
      continue()
    endif()
    if(NOT _dir)
      set(_dir ${LUMETRA_BIN_DIR})
    endif()
    if(NOT (_dir STREQUAL LUMETRA_BIN_DIR OR _dir MATCHES "^${LUMETRA_BIN_DIR}/"))
      continue()
    endif()
    set(_description "Lumetra component ${_t}")
    foreach(_entry ${_descriptions})
      if(_entry MATCHES "^${_t}\\|(.*)$")
        set(_description "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    set(_file ${CMAKE_BINARY_DIR}/versioninfo/${_t}.c)
    file(CONFIGURE OUTPUT ${_file} CONTENT [[
/* Made by the build: the version texts of @_t@, read from the file by the component version dialog. */
#define LUMETRA_VERSION_TEXTS "ProductVersion\0" "@_version@" "\0FileDescription\0" "@_description@"
__attribute__((section(".note.lumetra.version"), used, aligned(4))) static const struct {
    unsigned int namesz, descsz, type;
    char name[8];
    char desc[(sizeof(LUMETRA_VERSION_TEXTS) + 3) & ~3u];
} lumetra_version_note = {8, sizeof(LUMETRA_VERSION_TEXTS), 1, "Lumetra", LUMETRA_VERSION_TEXTS};
]] @ONLY)
    target_sources(${_t} PRIVATE ${_file})
    # C, which the precompiled headers (C++) are not made for.
    set_source_files_properties(${_file} TARGET_DIRECTORY ${_t} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()
