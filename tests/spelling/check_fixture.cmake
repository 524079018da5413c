# Runs the spelling check over the fixture: it must fail and name exactly the misspelled words
# of the shown texts (the game's sources, its content and the web page's script), and none of
# the words of code, comments, markup or placeholders.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")  # a cross build's, or none
execute_process(COMMAND ${emulator} ${CHECKER} --root ${FIXTURE} --allow ${FIXTURE}/allowed.txt
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a fixture with misspellings:\n${out}")
endif()
string(REGEX MATCHALL "\n  [^ \n]+  [^\n]*" lines "${out}")
set(words "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^\n  ([^ ]+)  .*" "\\1" word "${line}")
  list(APPEND words ${word})
endforeach()
set(expected inginn kembalii layarr menggambr panjnag)
if(NOT words STREQUAL expected)
  message(FATAL_ERROR "expected the unknown words ${expected}, got ${words}:\n${out}${err}")
endif()
if(NOT out MATCHES "layarr  shell/screen.cpp:7: \"Sentuh layarr untuk mulai!\"")
  message(FATAL_ERROR "an unknown word must name its file, line and text:\n${out}")
endif()
if(NOT out MATCHES "kembalii  shell/screen.cpp:11: \"Tekan tombol kembalii\"")
  message(FATAL_ERROR "adjacent literals must be read as one text:\n${out}")
endif()
if(NOT out MATCHES "menggambr  platform/sdl/web/page.html:9: ")
  message(FATAL_ERROR "a text of the web page must name the page and its line:\n${out}")
endif()
