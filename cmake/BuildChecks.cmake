# A check of the build itself, run as a test:
#   cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch folder> -DGENERATOR=<generator> -DCXX=<compiler>
#         -P BuildChecks.cmake
# A small project takes its sources as the tree does (lumetra_sources). After its first build, Q_OBJECT
# classes come in the ways a pulled commit brings them: a new folder (the library had no source), a
# header with no source, a source that includes its own moc file. After each, a plain build must give
# the library every class's metaobject.

cmake_minimum_required(VERSION 3.25)

set(_project ${WORK_DIR}/project)
set(_build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${_project})
file(WRITE ${_project}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(GlobbedMoc CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_AUTOMOC ON)
find_package(Qt6 REQUIRED COMPONENTS Core)
include(${SOURCE_DIR}/cmake/Lumetra.cmake)
lumetra_sources(_src \${CMAKE_CURRENT_SOURCE_DIR}/screens)
add_library(screens STATIC \${_src})
target_link_libraries(screens PRIVATE Qt6::Core)
")

function(_build step)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${_build} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out
                  ERROR_VARIABLE _out)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${step}: the build failed:\n${_out}")
  endif()
endfunction()

# The classes whose metaobject the library must define.
function(_expect step)
  file(GLOB_RECURSE _libraries ${_build}/*.a)
  execute_process(COMMAND nm -C --defined-only ${_libraries} OUTPUT_VARIABLE _symbols RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${step}: nm cannot read the library (${_libraries})")
  endif()
  foreach(_class ${ARGN})
    if(NOT _symbols MATCHES " ${_class}::staticMetaObject\n")
      message(FATAL_ERROR "${step}: the library has no metaobject of ${_class}; moc did not see it")
    endif()
  endforeach()
  message(STATUS "${step}: ${ARGN}")
endfunction()

function(_class path name)
  file(WRITE ${path} "#pragma once
#include <QObject>
class ${name} : public QObject
{
    Q_OBJECT
public:
    explicit ${name}(QObject* parent = nullptr) : QObject(parent) {}
signals:
    void changed(int value);
};
")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${_project} -B ${_build} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the project does not configure:\n${_out}")
endif()
_build("no folder yet")

_class(${_project}/screens/CFirstPage.h CFirstPage)
file(WRITE ${_project}/screens/CFirstPage.cpp "#include \"CFirstPage.h\"\nCFirstPage* makeFirstPage() { return new CFirstPage; }\n")
_build("a new folder")
_expect("a new folder" CFirstPage)

_class(${_project}/screens/CNotice.h CNotice)
_build("a header with no source")
_expect("a header with no source" CFirstPage CNotice)

file(WRITE ${_project}/screens/CLocalPage.cpp "#include <QObject>
class CLocalPage : public QObject
{
    Q_OBJECT
signals:
    void changed();
};
QObject* makeLocalPage() { return new CLocalPage; }
#include \"CLocalPage.moc\"
")
_build("a source with its own moc file")
_expect("a source with its own moc file" CFirstPage CNotice CLocalPage)

file(REMOVE_RECURSE ${WORK_DIR})
