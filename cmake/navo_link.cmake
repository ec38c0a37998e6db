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
