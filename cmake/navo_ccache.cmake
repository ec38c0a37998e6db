# Compiles through ccache when it is installed. The settings travel with the
# compile command (not a user's ccache.conf), so a fresh CI machine and every
# developer's checkout hash the same way:
# - BASEDIR/NOHASHDIR: paths under the source tree are hashed relative to it,
#   so a second clone in another folder reuses the first clone's objects
#   (keep the build folder inside the clone, as scripts/build.sh does);
# - SLOPPINESS: a fresh clone gives every header a new mtime/ctime, which must
#   not make ccache distrust its manifests; pch_defines and time_macros (with
#   -fpch-preprocess) let it cache the precompiled headers (cmake/navo_pch.cmake)
#   and every compile that uses one.
option(NAVO_CCACHE "Compile through ccache when it is installed" ON)
find_program(CCACHE_PROGRAM ccache)
if(NAVO_CCACHE AND CCACHE_PROGRAM)
  set(NAVO_CCACHE_ENV
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
    CCACHE_NOHASHDIR=true
    CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime,pch_defines,time_macros)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env ${NAVO_CCACHE_ENV} ${CCACHE_PROGRAM})
  if(NAVO_PCH)
    add_compile_options(-fpch-preprocess)
  endif()
endif()
