# The caller's voice pack is generated at build time into the build tree (never committed): the
# ball calls, count-down and phrases spoken by espeak-ng, the sound effects made with sox, all
# encoded as MP3 by lame. The pack's reader finds the folder through BINGO_VOICE_PACK_DIR.
set(VOICE_PACK_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/voicepack/make_voice_pack.py)
set(VOICE_PACK_DIR ${CMAKE_BINARY_DIR}/voicepack)
set(VOICE_PACK_STAMP ${VOICE_PACK_DIR}/.complete)
# The rooms' background music goes next to the pack, into the folder the back end serves as
# sounds/ (the settings document's sound files).
set(ROOM_SOUNDS_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/voicepack/make_room_sounds.py)
set(ROOM_SOUNDS_DIR ${CMAKE_BINARY_DIR}/sounds)
set(ROOM_SOUNDS_STAMP ${ROOM_SOUNDS_DIR}/.complete)

find_program(VOICE_PACK_PYTHON python3)
find_program(VOICE_PACK_ESPEAK espeak-ng)
find_program(VOICE_PACK_SOX sox)
find_program(VOICE_PACK_LAME lame)
set(VOICE_PACK_MISSING "")
foreach(tool PYTHON ESPEAK SOX LAME)
  if(NOT VOICE_PACK_${tool})
    string(REPLACE "ESPEAK" "espeak-ng" name ${tool})
    string(TOLOWER ${name} name)
    string(REPLACE "python" "python3" name ${name})
    list(APPEND VOICE_PACK_MISSING ${name})
  endif()
endforeach()

if(VOICE_PACK_MISSING)
  string(REPLACE ";" ", " missing "${VOICE_PACK_MISSING}")
  set(VOICE_PACK_MESSAGE "voice pack and room music NOT generated: ${missing} not installed (run scripts/install); the caller and the rooms stay silent")
  message(WARNING "${VOICE_PACK_MESSAGE}")
  add_custom_target(voice_pack ALL COMMAND ${CMAKE_COMMAND} -E echo "WARNING: ${VOICE_PACK_MESSAGE}" VERBATIM)
else()
  add_custom_command(
    OUTPUT ${VOICE_PACK_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VOICE_PACK_DIR}
    COMMAND ${VOICE_PACK_PYTHON} ${VOICE_PACK_SCRIPT} ${VOICE_PACK_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${VOICE_PACK_STAMP}
    DEPENDS ${VOICE_PACK_SCRIPT}
    COMMENT "Generating the caller's voice pack"
    VERBATIM)
  add_custom_command(
    OUTPUT ${ROOM_SOUNDS_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ROOM_SOUNDS_DIR}
    COMMAND ${VOICE_PACK_PYTHON} ${ROOM_SOUNDS_SCRIPT} ${ROOM_SOUNDS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${ROOM_SOUNDS_STAMP}
    DEPENDS ${ROOM_SOUNDS_SCRIPT}
    COMMENT "Generating the rooms' background music"
    VERBATIM)
  add_custom_target(voice_pack ALL DEPENDS ${VOICE_PACK_STAMP} ${ROOM_SOUNDS_STAMP})
endif()
add_dependencies(bingo_game voice_pack)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/bingo/device/assets/Assets.cpp
                            PROPERTIES COMPILE_DEFINITIONS "BINGO_VOICE_PACK_DIR=\"${VOICE_PACK_DIR}\"")
set_source_files_properties(${CMAKE_SOURCE_DIR}/backend/BackendOptions.cpp
                            PROPERTIES COMPILE_DEFINITIONS "BINGO_SOUNDS_DIR=\"${ROOM_SOUNDS_DIR}\"")
