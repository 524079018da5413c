# The browser build, included by the top level before the libraries are looked for. The
# libraries come from the prefix tools/web/build-libs makes; the assets, baked by a native
# build, are packed beside the program by tools/web/site.py.
set(KG_WEB_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR})

# SDL2_image's package asks for JPEG and PNG even when it decodes with its own code.
add_library(JPEG::JPEG INTERFACE IMPORTED)
add_library(PNG::PNG INTERFACE IMPORTED)

# The game catches bad data files at load time and says which; the browser build keeps that.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
set(CMAKE_EXECUTABLE_SUFFIX .html)

# The prefix holds static libraries only; the game links them by their usual names.
foreach(lib SDL2_ttf SDL2_image SDL2_mixer)
  find_package(${lib} REQUIRED)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()
