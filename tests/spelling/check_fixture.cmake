# Runs the spelling check over the fixture: it must fail and name exactly the misspelled words
# of the shown texts (the game's sources, its content and the web page's script), and none of
# the words of code, comments, markup or placeholders; and exactly the words it spells two ways.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")  # a cross build's, or none
execute_process(COMMAND ${emulator} ${CHECKER} --root ${FIXTURE} --allow ${FIXTURE}/allowed.txt
                        --spellings ${FIXTURE}/spellings.txt
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a fixture with misspellings:\n${out}")
endif()

function(expect_match text pattern problem)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${problem}:\n${text}")
  endif()
endfunction()

# The report lists the unknown words, then the words spelled two ways.
expect_match("${out}" "spelled two ways:" "the check passed words the fixture spells two ways")
string(FIND "${out}" "spelled two ways:" two_ways_at)
string(SUBSTRING "${out}" ${two_ways_at} -1 two_ways)
string(SUBSTRING "${out}" 0 ${two_ways_at} unknown)

string(REGEX MATCHALL "two ways: [^\n]*" pairs "${two_ways}")
list(SORT pairs)
set(expected_pairs "two ways: bola voli | bola-voli" "two ways: cokelat | coklat")
if(NOT pairs STREQUAL expected_pairs)
  message(FATAL_ERROR "expected ${expected_pairs}, got ${pairs}:\n${two_ways}")
endif()
expect_match("${two_ways}" "\n    shell/screen.cpp:[0-9]+: \"Kue cokelat"
             "a word spelled two ways must name where each form stands")

string(REGEX MATCHALL "\n  [^ \n]+  [^\n]*" lines "${unknown}")
set(words "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^\n  ([^ ]+)  .*" "\\1" word "${line}")
  list(APPEND words ${word})
endforeach()
set(expected inginn kembalii layarr menggambr panjnag)
if(NOT words STREQUAL expected)
  message(FATAL_ERROR "expected the unknown words ${expected}, got ${words}:\n${out}${err}")
endif()
expect_match("${unknown}" "layarr  shell/screen.cpp:7: \"Sentuh layarr untuk mulai!\""
             "an unknown word must name its file, line and text")
expect_match("${unknown}" "kembalii  shell/screen.cpp:11: \"Tekan tombol kembalii\""
             "adjacent literals must be read as one text")
expect_match("${unknown}" "menggambr  platform/sdl/web/page.html:9: "
             "a text of the web page must name the page and its line")
