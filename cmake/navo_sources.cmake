# Sources are collected by folder so that adding a file needs no CMake edit.
# Anything under a "screen", "widget", "routes", "bindings" or "app" folder is
# interface code (navo_ui); src/modules/<name> is the module navo_<name>,
# loaded on demand (NAVO_MODULES); everything else under src/ is navo_core.
file(GLOB_RECURSE _navo_all CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
list(REMOVE_ITEM _navo_all src/main.cpp)
set(NAVO_CORE_SOURCES)
set(NAVO_UI_SOURCES)
set(NAVO_MODULES)
foreach(_f IN LISTS _navo_all)
  if(_f MATCHES "^src/modules/([^/]+)/")
    if(NOT CMAKE_MATCH_1 IN_LIST NAVO_MODULES)
      list(APPEND NAVO_MODULES ${CMAKE_MATCH_1})
    endif()
    list(APPEND NAVO_MODULE_SOURCES_${CMAKE_MATCH_1} ${_f})
  elseif(_f MATCHES "(^|/)(screen|widget|routes|bindings|app|ui)(/|$)")
    list(APPEND NAVO_UI_SOURCES ${_f})
  else()
    list(APPEND NAVO_CORE_SOURCES ${_f})
  endif()
endforeach()
