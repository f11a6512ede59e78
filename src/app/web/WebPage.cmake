# The browser build of the game: one page (index.html), its script, the wasm
# and the packed assets in build/web. The assets are the ones the desktop
# build made (PENCATCH_WEB_ASSETS: its assets folder), packed under /assets,
# and the font at the path the game looks for it. The sounds are a package of
# their own (scripts/web.sh packs it), which the page fetches once the title
# is up.
set(PENCATCH_WEB_ASSETS "" CACHE PATH "The desktop build's assets folder (sprites/, audio/) to pack")
set(PENCATCH_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "Where the game finds its font")
set(PENCATCH_WEB_FONT_FILE "${PENCATCH_WEB_FONT}" CACHE FILEPATH "The font file packed there (a cut-down copy)")
if(NOT IS_DIRECTORY "${PENCATCH_WEB_ASSETS}/sprites" OR NOT IS_DIRECTORY "${PENCATCH_WEB_ASSETS}/audio")
  message(FATAL_ERROR "PENCATCH_WEB_ASSETS must name the desktop build's assets folder (with sprites/ and audio/)")
endif()

set(web_dir ${CMAKE_CURRENT_LIST_DIR})
set_target_properties(pencatch PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_link_options(pencatch PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
  # A phone's download: the smallest wasm the optimiser makes, and a script
  # without the parts for other hosts than a browser's page.
  -Oz -sENVIRONMENT=web
  -lopenal -lidbfs.js
  "SHELL:--js-library ${web_dir}/pixel-ratio.js"
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--preload-file ${PENCATCH_WEB_ASSETS}/sprites@/assets/sprites"
  "SHELL:--preload-file ${PENCATCH_WEB_FONT_FILE}@${PENCATCH_WEB_FONT}")
set_property(TARGET pencatch APPEND PROPERTY LINK_DEPENDS ${web_dir}/shell.html ${web_dir}/pre.js ${web_dir}/pixel-ratio.js)
