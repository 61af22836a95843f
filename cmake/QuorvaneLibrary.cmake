# quorvane_library(<target> <prefix> <sources>...): a static library whose headers are reached as
# "<prefix>/Header.h" through an include root of its own, so a target sees only the folders of the
# libraries it links and an include from a higher layer fails to compile.
function(quorvane_library target prefix)
  add_library(${target} STATIC ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
