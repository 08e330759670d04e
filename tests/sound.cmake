# Sound files: every file decodes through SDL2_mixer, with its
# length, loudness range and loop point in range (tools/sound/README.md).
add_test(NAME sound_files
  COMMAND soundcheck check ${GAME_DIR} ${CMAKE_SOURCE_DIR}/tools/sound/sounds.list)
# The pipeline is deterministic: rendering again gives the same bytes.
add_test(NAME sound_rebuild_identical
  COMMAND sh ${CMAKE_SOURCE_DIR}/tools/sound/rebuild_check.sh ${CMAKE_SOURCE_DIR} ${GAME_DIR}
          $<TARGET_FILE:sfxsynth> $<TARGET_FILE:musicloop> ${SOUND_FONT})
set_tests_properties(sound_files sound_rebuild_identical PROPERTIES LABELS sound)
