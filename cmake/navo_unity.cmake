# Unity builds: each target compiles its sources in batches, one batch per
# source folder (split into batches of at most NAVO_UNITY_BATCH files), so
# Qt's and GoogleTest's headers and the templates they instantiate are
# compiled once per batch instead of once per file. Batching by folder keeps
# a new file from reshuffling the batches of other folders, so the compiler
# cache still hits there.
#
# Files in one batch share a translation unit: helpers in anonymous
# namespaces and static functions need names that are unique in their folder,
# and a file-scope `using namespace` reaches the files after it. A file that
# cannot share is marked SKIP_UNITY_BUILD_INCLUSION.
option(NAVO_UNITY "Compile each target in per-folder unity batches" ON)
set(NAVO_UNITY_BATCH 12 CACHE STRING "Most source files in one unity batch")

function(navo_unity target)
  if(NOT NAVO_UNITY)
    return()
  endif()
  get_target_property(_srcs ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  # First pass: which folder each source is in, and how many each folder has.
  set(_keys)
  foreach(_s IN LISTS _srcs)
    get_source_file_property(_skip ${_s} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT _s MATCHES "\\.cpp$" OR _skip)
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH _s BASE_DIRECTORY ${_dir} OUTPUT_VARIABLE _abs)
    cmake_path(GET _abs PARENT_PATH _folder)
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${_folder})
    string(MAKE_C_IDENTIFIER "${_rel}" _key)
    list(APPEND _keys ${_key})
    list(APPEND _files_${_key} ${_s})
  endforeach()
  list(REMOVE_DUPLICATES _keys)
  # Second pass: split each folder into equal batches.
  foreach(_key IN LISTS _keys)
    list(LENGTH _files_${_key} _n)
    math(EXPR _batches "(${_n} + ${NAVO_UNITY_BATCH} - 1) / ${NAVO_UNITY_BATCH}")
    set(_i 0)
    foreach(_s IN LISTS _files_${_key})
      math(EXPR _b "${_i} * ${_batches} / ${_n}")
      set_source_files_properties(${_s} TARGET_DIRECTORY ${target}
        PROPERTIES UNITY_GROUP "${_key}_${_b}")
      math(EXPR _i "${_i} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# GCC takes every .cpp that a unity file includes for a header and then warns
# about each test fixture kept in an anonymous namespace; each such file is
# still compiled exactly once, so the warning's concern does not arise.
if(NAVO_UNITY)
  add_compile_options(-Wno-subobject-linkage)
endif()
