# NAVO_SANITIZE: ON (or address) builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer; thread builds it with ThreadSanitizer (which
# cannot be combined with the others). Any finding stops the process, so a
# test that triggers one fails. The tests' environment (tests/CMakeLists.txt)
# points LeakSanitizer at tests/sanitize/lsan.supp and ThreadSanitizer at
# tests/sanitize/tsan.supp for what happens inside system libraries.
set(NAVO_SANITIZE OFF CACHE STRING "Sanitizers: OFF, ON/address (ASan+UBSan) or thread (TSan)")
set_property(CACHE NAVO_SANITIZE PROPERTY STRINGS OFF ON address thread)
string(TOLOWER "${NAVO_SANITIZE}" _navo_sanitize)
if(_navo_sanitize STREQUAL "thread")
  set(NAVO_SANITIZER thread)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(_navo_sanitize STREQUAL "address" OR NAVO_SANITIZE)
  set(NAVO_SANITIZER address)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
else()
  set(NAVO_SANITIZER "")
endif()
# The compiler stops passing --as-needed to the linker once a sanitizer is
# on; without it every program would load libxlsxwriter at start, whose
# minizip then takes the place of QuaZip's own unzip functions (the program
# opens libxlsxwriter in a namespace of its own, core/excel/xlsx_writer_library.cpp).
if(NAVO_SANITIZER)
  add_link_options(-Wl,--as-needed)
endif()
