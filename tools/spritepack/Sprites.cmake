# The game's sprites, made by the build: every SVG under assets/sprites/<Collection>/
# is rasterised by rsvg-convert at PENCATCH_SPRITE_SCALE pixels per design unit
# (sharp on high-density screens), then packed with its collection into
# <build>/assets/sprites/<Collection>.png and .json, with the atlas's pixels in
# <build>/assets/sprite_pixels/<Collection>.rgba.
include_guard(GLOBAL)

set(PENCATCH_SPRITE_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets/sprites CACHE INTERNAL "Where the build puts the sprite collections")
# The same atlases as pixel files the desktop game reads without decoding
# (kept apart: the browser build packs the sprites folder alone).
set(PENCATCH_SPRITE_PIXELS_DIR ${PROJECT_BINARY_DIR}/assets/sprite_pixels CACHE INTERNAL "Where the build puts the atlases' pixel files")
set(PENCATCH_SPRITE_SCALE 1.5 CACHE INTERNAL "Pixels per design unit of the sprite pictures")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

add_executable(spritepack ${CMAKE_CURRENT_LIST_DIR}/SpritePack.cpp)
target_link_libraries(spritepack PRIVATE PkgConfig::STB nlohmann_json::nlohmann_json)
pencatch_warnings(spritepack)

set(sprite_outputs "")
file(GLOB collection_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/sprites/*)
foreach(dir IN LISTS collection_dirs)
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(collection ${dir} NAME)
  file(GLOB svgs CONFIGURE_DEPENDS ${dir}/*.svg)
  set(pngs "")
  foreach(svg IN LISTS svgs)
    get_filename_component(sprite ${svg} NAME_WE)
    set(png ${PROJECT_BINARY_DIR}/assets/sprite_pictures/${collection}/${sprite}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/assets/sprite_pictures/${collection}
      COMMAND ${RSVG_CONVERT} --zoom=${PENCATCH_SPRITE_SCALE} --format=png --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Drawing sprite ${collection}/${sprite}"
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  set(atlas ${PENCATCH_SPRITE_ASSETS_DIR}/${collection}.png ${PENCATCH_SPRITE_ASSETS_DIR}/${collection}.json
            ${PENCATCH_SPRITE_PIXELS_DIR}/${collection}.rgba)
  add_custom_command(OUTPUT ${atlas}
    COMMAND spritepack --pixels ${PENCATCH_SPRITE_PIXELS_DIR} ${collection} ${PENCATCH_SPRITE_ASSETS_DIR} ${PENCATCH_SPRITE_SCALE} ${dir} ${pngs}
    DEPENDS spritepack ${pngs}
    COMMENT "Packing sprite collection ${collection}"
    VERBATIM)
  list(APPEND sprite_outputs ${atlas})
endforeach()

add_custom_target(pencatch_sprites ALL DEPENDS ${sprite_outputs})
