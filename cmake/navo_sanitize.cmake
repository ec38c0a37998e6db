# NAVO_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer for every
# target. Any finding stops the process, so a test that triggers one fails.
# The tests' environment (tests/CMakeLists.txt) points LeakSanitizer at
# tests/sanitize/lsan.supp for leaks inside system libraries.
option(NAVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(NAVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
