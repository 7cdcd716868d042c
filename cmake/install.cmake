# The installed game finds its data at ../share/emberroad from its own folder, so the prefix can be anywhere.
install(TARGETS emberroad DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/emberroad PATTERN README.md EXCLUDE)
install(DIRECTORY ${GAME_DATA}/fonts ${GAME_DATA}/icons ${GAME_DATA}/sounds DESTINATION share/emberroad)
install(FILES ${GAME_DATA}/contents.txt DESTINATION share/emberroad)
install(FILES packaging/emberroad.svg DESTINATION share/icons/hicolor/scalable/apps)

# The desktop entry names the program by its full path, which is known only while installing.
install(CODE "
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
  set(EMBERROAD_PROGRAM \"\${prefix}/bin/emberroad\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/emberroad.desktop.in\" \"${PROJECT_BINARY_DIR}/emberroad.desktop\" @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/emberroad.desktop DESTINATION share/applications)
