# Music and sound effects, rendered at build time from text sources:
#   music:   assets/music/NAME.abc -> abc2midi -> musicloop breathe/extend -> fluidsynth -> musicloop wrap -> lame
#   effects: assets/sfx/NAME.sfx (+ NAME.abc through fluidsynth) -> sfxsynth -> (lame for the MP3 ones)
# tools/sound/sounds.list names every output file; each file is its own custom
# command, so Ninja renders them in parallel.

set(SOUND_DIR ${CMAKE_SOURCE_DIR}/tools/sound)
set(SOUND_LIST ${SOUND_DIR}/sounds.list)
set(SOUND_WORK_DIR ${CMAKE_BINARY_DIR}/sound)
set(MUSIC_SOUND_FONT /usr/share/sounds/sf3/MuseScore_General_Full.sf3 CACHE FILEPATH
    "General MIDI sound font for the music and the instrument layers of the effects")
set(SOUND_FONT ${MUSIC_SOUND_FONT})
file(MAKE_DIRECTORY ${SOUND_WORK_DIR})

find_program(ABC2MIDI_EXECUTABLE abc2midi REQUIRED)
find_program(FLUIDSYNTH_EXECUTABLE fluidsynth REQUIRED)
find_program(LAME_EXECUTABLE lame REQUIRED)
if(NOT EXISTS ${SOUND_FONT})
  message(FATAL_ERROR "Sound font ${SOUND_FONT} not found (package musescore-general-soundfont)")
endif()

foreach(tool sfxsynth musicloop soundcheck)
  add_executable(${tool} ${SOUND_DIR}/${tool}.cpp)
  set_target_properties(${tool} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/sound)
endforeach()
target_sources(sfxsynth PRIVATE ${SOUND_DIR}/wav.cpp)
target_sources(musicloop PRIVATE ${SOUND_DIR}/wav.cpp)
target_link_libraries(soundcheck PRIVATE PkgConfig::SDL2)

# A render is kept in a cache outside the checkout (tools/sound/cached.sh),
# keyed by its inputs: these are the sources of the tools it runs.
set(MUSICLOOP_SOURCES ${SOUND_DIR}/musicloop.cpp ${SOUND_DIR}/wav.cpp ${SOUND_DIR}/wav.h)
set(SFXSYNTH_SOURCES ${SOUND_DIR}/sfxsynth.cpp ${SOUND_DIR}/wav.cpp ${SOUND_DIR}/wav.h)

set(SOUND_OUTPUTS)
file(STRINGS ${SOUND_LIST} sound_lines ENCODING UTF-8 REGEX "^(bgm|se) ")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOUND_LIST})
foreach(line IN LISTS sound_lines)
  string(REGEX MATCHALL "[^ \t]+" fields "${line}")
  list(GET fields 0 kind)
  list(GET fields 1 number)
  list(GET fields 2 file)
  list(GET fields 3 source)
  set(out ${GAME_DIR}/${file})
  if(kind STREQUAL "bgm")
    set(src ${CMAKE_SOURCE_DIR}/assets/music/${source}.abc)
    if(NOT EXISTS ${src})
      message(FATAL_ERROR "Music ${number} (${file}) has no source ${src}")
    endif()
    add_custom_command(OUTPUT ${out}
      COMMAND sh ${SOUND_DIR}/cached.sh ${out} ${src} ${SOUND_DIR}/render_music.sh ${MUSICLOOP_SOURCES} --
              sh ${SOUND_DIR}/render_music.sh ${src} ${out} $<TARGET_FILE:musicloop> ${SOUND_FONT} ${SOUND_WORK_DIR}
      DEPENDS ${src} ${SOUND_DIR}/render_music.sh ${SOUND_DIR}/cached.sh musicloop
      COMMENT "Rendering music ${number} ${file}"
      VERBATIM)
  else()
    set(src ${CMAKE_SOURCE_DIR}/assets/sfx/${source}.sfx)
    if(NOT EXISTS ${src})
      message(FATAL_ERROR "Sound effect ${number} (${file}) has no source ${src}")
    endif()
    # An instrument layer (the same name with .abc) is rendered through the
    # music's sound font and mixed in by the recipe.
    set(layer)
    if(EXISTS ${CMAKE_SOURCE_DIR}/assets/sfx/${source}.abc)
      set(layer ${CMAKE_SOURCE_DIR}/assets/sfx/${source}.abc)
    endif()
    add_custom_command(OUTPUT ${out}
      COMMAND sh ${SOUND_DIR}/cached.sh ${out} ${src} ${layer} ${SOUND_DIR}/render_effect.sh ${SFXSYNTH_SOURCES} --
              sh ${SOUND_DIR}/render_effect.sh ${src} ${out} $<TARGET_FILE:sfxsynth> ${SOUND_FONT} ${SOUND_WORK_DIR}
      DEPENDS ${src} ${layer} ${SOUND_DIR}/render_effect.sh ${SOUND_DIR}/cached.sh sfxsynth
      COMMENT "Synthesising sound effect ${number} ${file}"
      VERBATIM)
  endif()
  list(APPEND SOUND_OUTPUTS ${out})
endforeach()

add_custom_target(sounddata DEPENDS ${SOUND_OUTPUTS})
add_dependencies(gamedata sounddata)
