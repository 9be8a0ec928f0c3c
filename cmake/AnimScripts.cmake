# The keyframe scripts are generated from their tables at build time and compiled into the game.
add_executable(generate_anim_scripts tools/animscripts/GenerateAnimScripts.cpp)
set(ANIM_SCRIPTS_TABLE ${CMAKE_SOURCE_DIR}/tools/animscripts/keyframes.txt)
set(ANIM_SCRIPTS_CPP ${CMAKE_BINARY_DIR}/generated/bingo/view/AnimScripts.cpp)
add_custom_command(
  OUTPUT ${ANIM_SCRIPTS_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/bingo/view
  COMMAND generate_anim_scripts ${ANIM_SCRIPTS_TABLE} ${ANIM_SCRIPTS_CPP}
  DEPENDS generate_anim_scripts ${ANIM_SCRIPTS_TABLE}
  COMMENT "Generating the keyframe scripts"
  VERBATIM)
target_sources(bingo_game PRIVATE ${ANIM_SCRIPTS_CPP})
