# Sources are collected by folder so that adding a file needs no CMake edit.
# Anything under a "screen", "widget", "routes", "bindings" or "app" folder is
# interface code (navo_ui); everything else under src/ is navo_core.
file(GLOB_RECURSE _navo_all CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
list(REMOVE_ITEM _navo_all src/main.cpp)
set(NAVO_CORE_SOURCES)
set(NAVO_UI_SOURCES)
foreach(_f IN LISTS _navo_all)
  if(_f MATCHES "(^|/)(screen|widget|routes|bindings|app|ui)(/|$)")
    list(APPEND NAVO_UI_SOURCES ${_f})
  else()
    list(APPEND NAVO_CORE_SOURCES ${_f})
  endif()
endforeach()
