# The interface font comes from the system's package and is shipped in the data folder.
find_file(INTERFACE_FONT Manrope-ExtraBold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/manrope manrope REQUIRED)
configure_file(${INTERFACE_FONT} ${GAME_DATA}/fonts/interface.ttf COPYONLY)
