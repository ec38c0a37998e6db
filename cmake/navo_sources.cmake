# The floors, from the ground, and the top-level folders of src/ that stand
# on each. Each floor is a library of its own (navo_<floor>) that links the
# floor under it, and each library's include root holds its own floor's
# folders only, so a library sees the floors it links and no other: an
# include that climbs a floor finds no file. scripts/house_rules.py reads
# this table too (the data floor's SQL rule).
set(NAVO_FLOORS core data documents controller interface routes app)
set(NAVO_FLOOR_core core)
# Records, data sources and what they call in their transactions; the
# e-invoice's records, store, signing and sending; the stored choices
# (favorites, the currency's picture) and the server's backups.
set(NAVO_FLOOR_data data zatca_settings favorites dynamic_currency_image backup)
set(NAVO_FLOOR_documents documents)
set(NAVO_FLOOR_controller controller)
set(NAVO_FLOOR_interface widget screen)
set(NAVO_FLOOR_routes routes bindings)
set(NAVO_FLOOR_app app)

# Sources are collected by top-level folder so that adding a file or a
# folder under one needs no CMake edit: src/<folder>/... goes to its floor's
# library, src/modules/<name> is the module navo_<name>, loaded on demand
# (NAVO_MODULES), src/main.cpp is the program. A new top-level folder stops
# the configure step until it is given a floor here.
# NAVO_SOURCE_ROOT: the tree to sort (the source tree; the house check's own
# test sorts a scratch tree with cmake -P).
if(NOT DEFINED NAVO_SOURCE_ROOT)
  set(NAVO_SOURCE_ROOT ${CMAKE_SOURCE_DIR})
endif()
set(_navo_configure_depends CONFIGURE_DEPENDS)
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
  set(_navo_configure_depends)
endif()
file(GLOB_RECURSE _navo_all ${_navo_configure_depends}
  RELATIVE ${NAVO_SOURCE_ROOT}
  ${NAVO_SOURCE_ROOT}/src/*.cpp ${NAVO_SOURCE_ROOT}/src/*.h)
list(REMOVE_ITEM _navo_all src/main.cpp)
set(NAVO_MODULES)
set(_navo_folder_floor)
foreach(_floor IN LISTS NAVO_FLOORS)
  set(NAVO_SOURCES_${_floor})
  foreach(_folder IN LISTS NAVO_FLOOR_${_floor})
    set(_navo_floor_of_${_folder} ${_floor})
  endforeach()
endforeach()
set(_navo_unplaced)
foreach(_f IN LISTS _navo_all)
  if(_f MATCHES "^src/modules/([^/]+)/")
    if(NOT CMAKE_MATCH_1 IN_LIST NAVO_MODULES)
      list(APPEND NAVO_MODULES ${CMAKE_MATCH_1})
    endif()
    list(APPEND NAVO_MODULE_SOURCES_${CMAKE_MATCH_1} ${_f})
  else()
    string(REGEX REPLACE "^src/([^/]+)/.*" "\\1" _top ${_f})
    if(DEFINED _navo_floor_of_${_top})
      list(APPEND NAVO_SOURCES_${_navo_floor_of_${_top}} ${_f})
    else()
      list(APPEND _navo_unplaced ${_f})
    endif()
  endif()
endforeach()
if(_navo_unplaced)
  list(JOIN _navo_unplaced "\n  " _navo_unplaced)
  message(FATAL_ERROR "folder-on-no-floor: these files stand on no floor; give their top-level folder "
    "a floor in cmake/navo_sources.cmake (and the map's Layers):\n  ${_navo_unplaced}")
endif()
