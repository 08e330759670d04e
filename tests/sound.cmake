# Sound files: every file decodes through SDL2_mixer, with its
# length, loudness range and loop point in range (tools/sound/README.md).
add_test(NAME sound_files
  COMMAND soundcheck check ${GAME_DIR} ${CMAKE_SOURCE_DIR}/tools/sound/sounds.list)
# The pipeline is deterministic: rendering again gives the same bytes.
add_test(NAME sound_rebuild_identical
  COMMAND sh ${CMAKE_SOURCE_DIR}/tools/sound/rebuild_check.sh ${CMAKE_SOURCE_DIR} ${GAME_DIR}
          $<TARGET_FILE:sfxsynth> $<TARGET_FILE:musicloop> ${SOUND_FONT})
# soundcheck's own rules on made-up effects: the offset, the channels that
# cancel in mono and the refusal louder than decide are each rejected.
add_test(NAME sound_check_rules
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/sound/soundcheck_rules.py $<TARGET_FILE:soundcheck>)
# The phrase shaping keeps every note and the loop length, and swells within its depth.
add_test(NAME sound_breathe
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/sound/breathe.py $<TARGET_FILE:musicloop>)
set_tests_properties(sound_files sound_rebuild_identical sound_check_rules sound_breathe PROPERTIES LABELS sound)
# Every piece, played looped in the mixer as the game plays it and recorded
# through SDL's disk audio driver, runs into its own beginning sample for sample.
add_test(NAME sound_loops
  COMMAND soundcheck loops ${GAME_DIR} ${CMAKE_SOURCE_DIR}/tools/sound/sounds.list)
set_tests_properties(sound_loops PROPERTIES LABELS sound)
# The real output, recorded through SDL's disk audio driver in a real window
# (Xvfb): the title music runs round its loop point without a gap and pauses
# while the window is in the background.
add_test(NAME sound_music_recording
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" python3 ${CMAKE_CURRENT_SOURCE_DIR}/sound/music_recording.py
          $<TARGET_FILE:veltrane> ${GAME_DIR} $<TARGET_FILE:send_close> $<TARGET_FILE:soundcheck>
          ${CMAKE_SOURCE_DIR}/tools/sound/sounds.list)
set_tests_properties(sound_music_recording PROPERTIES LABELS sound TIMEOUT 180 RUN_SERIAL TRUE)
# A visit to a menu screen from the field, recorded the same way: the town's
# piece starts over afterwards in the classic presentation and goes on where
# it stopped in the enhanced one.
add_test(NAME sound_music_resume
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" python3 ${CMAKE_CURRENT_SOURCE_DIR}/sound/music_resume.py
          $<TARGET_FILE:veltrane> ${GAME_DIR} $<TARGET_FILE:soundcheck>)
set_tests_properties(sound_music_resume PROPERTIES LABELS sound TIMEOUT 300 RUN_SERIAL TRUE)
