# moc follows every #include of the header it reads: a Q_OBJECT header that
# includes <QWidget> costs moc a parse of some 400 of Qt's headers, 1-2 s for
# each of our headers, which no compiler cache keeps. moc needs only the class
# declaration, so NAVO_LIGHT_MOC runs it through a small wrapper that drops
# include folders outside this source and build tree and gives moc Qt's
# macros (QT_VERSION, Q_OS_*, QT_CONFIG, Q_DISABLE_COPY, ...) as a ready list
# of definitions instead. What moc still cannot see is a Q_MOC_INCLUDE inside
# Qt's own headers; a property of a Qt type that only such an include makes
# complete fails to compile, so the wrapper never changes code silently.
option(NAVO_LIGHT_MOC "Run moc on our headers without parsing Qt's headers" ON)

function(navo_light_moc_setup)
  if(NOT NAVO_LIGHT_MOC)
    return()
  endif()
  set(_dir ${CMAKE_BINARY_DIR}/navo_moc)
  set(_probe ${_dir}/qt_macros_probe.cpp)
  file(WRITE ${_probe} "")
  set(_incs)
  foreach(_m IN ITEMS Core Gui Widgets Network Sql PrintSupport)
    string(TOLOWER ${_m} _lm)
    set(_h qt${_lm}global.h)
    if(_m STREQUAL "Core")
      set(_h qglobal.h)
    endif()
    file(APPEND ${_probe} "#include <Qt${_m}/${_h}>\n")
    get_target_property(_i Qt6::${_m} INTERFACE_INCLUDE_DIRECTORIES)
    list(APPEND _incs ${_i})
  endforeach()
  list(REMOVE_DUPLICATES _incs)
  list(TRANSFORM _incs PREPEND -I)
  # Q_MOC_RUN: the definitions as moc itself sees them (Q_OBJECT and friends
  # stay moc's keywords). Only Qt's own (Q...) are kept: moc reads the list
  # for every header, and the compiler's come with AUTOMOC's moc_predefs.h.
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -dM -E -DQ_MOC_RUN ${_incs} ${_probe}
    COMMAND grep "^#define Q"
    OUTPUT_FILE ${_dir}/qt_macros.h.new
    RESULTS_VARIABLE _rc)
  if(NOT _rc STREQUAL "0;0")
    message(FATAL_ERROR "Could not list Qt's macros for moc")
  endif()
  # Rewritten only when it changes, so a new configure does not rerun moc.
  configure_file(${_dir}/qt_macros.h.new ${_dir}/qt_macros.h COPYONLY)
  get_target_property(NAVO_REAL_MOC Qt6::moc IMPORTED_LOCATION)
  set(NAVO_MOC_MACROS ${_dir}/qt_macros.h)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/navo_moc.sh.in ${_dir}/moc @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
  set(NAVO_LIGHT_MOC_EXECUTABLE ${_dir}/moc PARENT_SCOPE)
endfunction()
navo_light_moc_setup()

function(navo_light_moc target)
  if(NAVO_LIGHT_MOC)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${NAVO_LIGHT_MOC_EXECUTABLE})
  endif()
endfunction()
