# The compiler cache (ccache), set up by the build itself: a fresh clone in any folder hits what another
# clone of the same commit compiled, with nothing set by hand. Include it before the first target.
#  - paths under the tree are rewritten relative to the build folder (base dir), and the folder a
#    compiler runs in is not part of the key (no hash dir);
#  - the debug information names the build folder ".", so the folder name is not part of the result;
#  - with precompiled headers (LUMETRA_PCH), they are hashed instead of refused (the sloppiness they
#    need and, for GCC, the header named in the preprocessed output);
#  - every call is counted in the build folder's own "ccache-stats.log" (make build-stats).
option(LUMETRA_CCACHE "Compile through ccache when it is installed" ON)
find_program(CCACHE_PROGRAM ccache)

if(LUMETRA_CCACHE AND CCACHE_PROGRAM)
  # The deepest folder that holds both the sources and the build tree; "/" would rewrite the system
  # headers too, so a build tree elsewhere keeps the source folder alone.
  set(_base ${CMAKE_SOURCE_DIR})
  string(FIND "${CMAKE_BINARY_DIR}/" "${_base}/" _at)
  while(NOT _at EQUAL 0)
    get_filename_component(_base ${_base} DIRECTORY)
    if(_base STREQUAL "/" OR _base STREQUAL "")
      set(_base ${CMAKE_SOURCE_DIR})
      break()
    endif()
    string(FIND "${CMAKE_BINARY_DIR}/" "${_base}/" _at)
  endwhile()

  set(_launcher env CCACHE_BASEDIR=${_base} CCACHE_NOHASHDIR=1 CCACHE_STATSLOG=${CMAKE_BINARY_DIR}/ccache-stats.log)
  if(LUMETRA_PCH)
    list(APPEND _launcher CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher} ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher} ${CCACHE_PROGRAM})
endif()

if(LUMETRA_CCACHE AND CCACHE_PROGRAM AND LUMETRA_PCH)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Keeps the precompiled header's name in the preprocessed output, which ccache hashes.
    add_compile_options(-fpch-preprocess)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # A precompiled header without its build time, so that one restored from the cache is accepted.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

add_compile_options(-fdebug-prefix-map=${CMAKE_BINARY_DIR}=.)
