# How a program on platform_sdl becomes a page: our own page, the saves in IndexedDB, and what
# the page and the browser test call.
set(dir ${KG_WEB_PAGE_DIR})
target_link_options(platform_sdl INTERFACE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=@${dir}/runtime_methods.json"
  # SDL's audio resumes the browser's audio context on the first touch or key with these.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${dir}/library_funcs.json"
  "SHELL:--shell-file ${dir}/page.html"
  "SHELL:--pre-js ${dir}/storage.js")
# The assets are not in the program: tools/web/site.py packs them, and the page streams them
# into /assets.
set_property(TARGET platform_sdl APPEND PROPERTY INTERFACE_LINK_DEPENDS
  ${dir}/page.html ${dir}/storage.js ${dir}/runtime_methods.json ${dir}/library_funcs.json)
