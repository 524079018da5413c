# One library per folder, each seeing only the folders it links. A library's include root is a
# folder of its own in the build tree that holds a link to its source folder alone, so
# `#include "shell/…"` builds only in a library that links shell (directly or through what it
# links): an include that reaches up or across the layers fails to build.
#
#   engine  persistence  content        the bottom: the runtime, the store, the data
#   platform/headless  platform/sdl     on engine
#   shell                               on engine, persistence, content
#   selection challenge timetrial shop  on shell
#   tutorial (on challenge, timetrial), stats (on timetrial)
#   game                                on the subsystems
#   tools/*, app, tests, bench, fuzz    on top
function(kg_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
