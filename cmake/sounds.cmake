# The sounds and the music are synthesised while building. The synthesiser links none of the game's libraries, so that
# it runs again only when a sound changes.
add_executable(synth tools/synth/main.cpp)
target_folders(synth tools/synth)
target_include_directories(synth PRIVATE src tools)
target_compile_options(synth PRIVATE -O2 -fno-sanitize=all)
target_link_options(synth PRIVATE -fno-sanitize=all)

# The music is written last, so it stands for the whole folder.
add_custom_command(
  OUTPUT ${GAME_DATA}/sounds/theme.wav
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DATA}/sounds
  COMMAND synth ${GAME_DATA}/sounds
  DEPENDS synth
  COMMENT "Synthesising the sounds")
add_custom_target(sounds DEPENDS ${GAME_DATA}/sounds/theme.wav)
add_dependencies(game_data sounds)
