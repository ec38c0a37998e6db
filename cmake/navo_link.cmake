# GNU ld spends 2-3 s on each test binary, mostly copying debug information;
# lld (when installed) or gold (part of binutils) link the same objects in a
# fraction of that.
include(CheckLinkerFlag)
foreach(_ld IN ITEMS lld gold)
  check_linker_flag(CXX -fuse-ld=${_ld} NAVO_HAVE_LINKER_${_ld})
  if(NAVO_HAVE_LINKER_${_ld})
    add_link_options(-fuse-ld=${_ld})
    break()
  endif()
endforeach()

# Debug information stays in a .dwo file beside each object instead of being
# copied into every binary: with some seventy test programs linking the same
# libraries, in-binary debug information made a build folder of over 20 GB
# (240 MB a test binary) and could fill a CI machine's disk mid-link.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options($<$<CONFIG:RelWithDebInfo,Debug>:-gsplit-dwarf>)
endif()
