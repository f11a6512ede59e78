# The game's sounds, made by the build: soundgen synthesises the effects and
# music, voices.sh speaks the voices. They land in <build>/assets/audio, the
# clip folder of the game (Se/, Bgm/, Girl/).
include_guard(GLOBAL)

set(PENCATCH_AUDIO_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets/audio CACHE INTERNAL "Where the build puts the game's sounds")

add_executable(soundgen ${CMAKE_CURRENT_LIST_DIR}/SoundGen.cpp ${CMAKE_CURRENT_LIST_DIR}/Music.cpp)
target_link_libraries(soundgen PRIVATE PkgConfig::SNDFILE)
pencatch_warnings(soundgen)

set(pencatch_effects button_common cancel score_in cracker cheer_joy booing unlock food_hit result_score_up food_slice
    pen_catch_1 pen_catch_2 pen_catch_3 pen_failure_1 pen_failure_2 pen_failure_3 pen_fall_1 pen_fall_2 pen_fall_3)
set(pencatch_music main_game menu pen_main)
set(pencatch_voices ball change foul fourball gameset homerun kickerout out playball safe strike)

set(generated_sounds "")
foreach(name IN LISTS pencatch_effects)
  list(APPEND generated_sounds ${PENCATCH_AUDIO_ASSETS_DIR}/Se/${name}.wav)
endforeach()
foreach(name IN LISTS pencatch_music)
  list(APPEND generated_sounds ${PENCATCH_AUDIO_ASSETS_DIR}/Bgm/${name}.ogg)
endforeach()
set(generated_voices "")
foreach(name IN LISTS pencatch_voices)
  list(APPEND generated_voices ${PENCATCH_AUDIO_ASSETS_DIR}/Girl/${name}.wav)
endforeach()

add_custom_command(OUTPUT ${generated_sounds}
  COMMAND soundgen ${PENCATCH_AUDIO_ASSETS_DIR}
  DEPENDS soundgen
  COMMENT "Synthesising sound effects and music")

find_program(ESPEAK_NG espeak-ng REQUIRED)
find_program(SOX sox REQUIRED)
add_custom_command(OUTPUT ${generated_voices}
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/voices.sh ${PENCATCH_AUDIO_ASSETS_DIR}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/voices.sh
  COMMENT "Speaking the voices")

add_custom_target(pencatch_sounds ALL DEPENDS ${generated_sounds} ${generated_voices})
