# Every layer and every game subsystem is one static library made of all the sources
# below its folder, so adding a class never means editing a build file.
#
# A library's headers are reachable only by the targets that link it: each library has
# its own include root in the build tree, build/<preset>/include/<name>/, holding one
# symbolic link to its source folder under the spelling the code includes it by
# ("engine", "app/frame", ...). That root is the library's only public include folder,
# so an include that runs up or across the layers fails to compile.

set(LAYER_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)

# The include root of library `name`.
function(layer_include_root name out)
  set(${out} ${LAYER_INCLUDE_ROOT}/${name} PARENT_SCOPE)
endfunction()

# Links `source` (a folder or a header) into the include root of `name` as `spelling`.
function(layer_expose name spelling source)
  layer_include_root(${name} root)
  get_filename_component(parent ${root}/${spelling} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(IS_SYMLINK ${root}/${spelling})
    file(READ_SYMLINK ${root}/${spelling} current)
    if(current STREQUAL source)
      return()
    endif()
    file(REMOVE ${root}/${spelling})
  endif()
  file(CREATE_LINK ${source} ${root}/${spelling} SYMBOLIC)
endfunction()

# The libraries of the game layer share one precompiled header: the first one built
# donates it, the others reuse it (their compile flags agree).
set_property(GLOBAL PROPERTY LAYER_PCH_DONOR "")
function(layer_shared_pch name)
  get_property(donor GLOBAL PROPERTY LAYER_PCH_DONOR)
  if(donor)
    target_precompile_headers(${name} REUSE_FROM ${donor})
  else()
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/StandardHeaders.h)
    set_property(GLOBAL PROPERTY LAYER_PCH_DONOR ${name})
  endif()
endfunction()

#   add_layer_library(name dir spelling [SHARED_PCH] DEPS dep...)
# `dir`: the source folder (all .cpp below it); `spelling`: how the code names it in its
# includes. SHARED_PCH: reuse the game layer's precompiled header instead of its own.
function(add_layer_library name dir spelling)
  cmake_parse_arguments(PARSE_ARGV 3 arg "SHARED_PCH" "" "DEPS")
  layer_expose(${name} ${spelling} ${dir})
  layer_include_root(${name} root)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    if(arg_SHARED_PCH)
      layer_shared_pch(${name})
    else()
      target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/StandardHeaders.h)
    endif()
    target_link_libraries(${name} PUBLIC ${arg_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${arg_DEPS})
  endif()
endfunction()

# One test executable per folder below tests/, registered case by case.
#   add_layer_tests(name dir dep...)
function(add_layer_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/TestHeaders.h)
  target_compile_definitions(${name} PRIVATE
    CLIENT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CLIENT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endfunction()
