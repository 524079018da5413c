# Rasterises one sprite strip: cmake -DRSVG=... -DSVG=... -DPNG=... -DWIDTH=... -DHEIGHT=... -P
# The SVG must declare the strip's size (frames × width by height), so nothing is stretched;
# a failure names the SVG and leaves no PNG behind.
foreach(v RSVG SVG PNG WIDTH HEIGHT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "rasterise.cmake: ${v} not given")
  endif()
endforeach()

file(READ ${SVG} text LIMIT 4096)
string(REGEX MATCH "<svg[^>]*>" root "${text}")
if(NOT root)
  file(REMOVE ${PNG})
  message(FATAL_ERROR "${SVG}: no <svg> element at the start of the file.")
endif()
foreach(dim width height)
  string(REGEX MATCH "[ \t\r\n]${dim}=\"([0-9.]+)(px)?\"" m "${root}")
  if(m)
    set(declared ${CMAKE_MATCH_1})
    string(TOUPPER ${dim} key)
    if(NOT declared EQUAL ${key})
      file(REMOVE ${PNG})
      message(FATAL_ERROR
        "${SVG}: ${dim} is ${declared}, but the sprite list asks for ${${key}} (frames x width by height).")
    endif()
  endif()
endforeach()

set(tmp ${PNG}.tmp)
execute_process(
  COMMAND ${RSVG} --format=png -w ${WIDTH} -h ${HEIGHT} -o ${tmp} ${SVG}
  RESULT_VARIABLE rc
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${tmp})
  file(REMOVE ${tmp} ${PNG})
  message(FATAL_ERROR "${SVG}: rsvg-convert (${RSVG}) failed (${rc}): ${err}")
endif()
if(err)
  # rsvg-convert reports some problems (unknown fonts, bad references) without failing.
  message(WARNING "${SVG}: ${err}")
endif()
file(RENAME ${tmp} ${PNG})
