# Puts the icon shapes that the sources name as "some-shape"_shape into data/icons. They come from a pinned npm
# package, which is fetched once into the user's cache. Included, this file adds the target `icons`; that target runs
# it again as a script.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  file(GLOB_RECURSE icon_users CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/content/*.cpp"
       "${PROJECT_SOURCE_DIR}/src/content/*.h" "${PROJECT_SOURCE_DIR}/tools/sheets/*.cpp")
  file(CONFIGURE OUTPUT icon_users.txt CONTENT "${icon_users}")
  add_custom_command(
    OUTPUT "${PROJECT_BINARY_DIR}/icons.stamp"
    COMMAND "${CMAKE_COMMAND}" "-DSOURCES=${PROJECT_BINARY_DIR}/icon_users.txt" "-DDESTINATION=${GAME_DATA}/icons" -P
            "${CMAKE_CURRENT_LIST_FILE}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${PROJECT_BINARY_DIR}/icons.stamp"
    DEPENDS ${icon_users} "${CMAKE_CURRENT_LIST_FILE}"
    COMMENT "Collecting icon shapes"
    VERBATIM)
  add_custom_target(icons DEPENDS "${PROJECT_BINARY_DIR}/icons.stamp")
  add_dependencies(game_data icons)
  return()
endif()

cmake_minimum_required(VERSION 3.25)

set(version 1.2.4)
set(checksum f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4)
set(cache "$ENV{HOME}/.cache/emberroad")
if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(cache "$ENV{XDG_CACHE_HOME}/emberroad")
endif()
set(shapes "${cache}/game-icons-${version}")

function(fetch_shapes)
  set(work "${cache}/unpacking")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}/shapes")
  execute_process(COMMAND npm pack --silent "@iconify-json/game-icons@${version}" WORKING_DIRECTORY "${work}"
                  OUTPUT_VARIABLE archive OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failure)
  if(failure)
    message(FATAL_ERROR "npm could not fetch the icon package: ${failure}")
  endif()
  file(SHA256 "${work}/${archive}" actual)
  if(NOT actual STREQUAL checksum)
    message(FATAL_ERROR "The icon package is not the one that was pinned")
  endif()
  file(ARCHIVE_EXTRACT INPUT "${work}/${archive}" DESTINATION "${work}")

  # Read by lines, as CMake's JSON commands would parse all six megabytes again for every shape.
  file(STRINGS "${work}/package/icons.json" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^\t\t\"([a-z0-9-]+)\": {$")
      set(name "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^\t\t\t\"body\": \"(.*)\",?$")
      string(REPLACE "\\\"" "\"" body "${CMAKE_MATCH_1}")
      string(REPLACE "currentColor" "#fff" body "${body}")
      file(WRITE "${work}/shapes/${name}.svg"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\">${body}</svg>\n")
    endif()
  endforeach()
  file(RENAME "${work}/shapes" "${shapes}")
  file(REMOVE_RECURSE "${work}")
endfunction()

file(MAKE_DIRECTORY "${cache}")
file(LOCK "${cache}" DIRECTORY)
if(NOT EXISTS "${shapes}")
  fetch_shapes()
endif()
file(LOCK "${cache}" DIRECTORY RELEASE)

set(used "")
file(READ "${SOURCES}" sources)
string(STRIP "${sources}" sources)
foreach(source IN LISTS sources)
  file(READ "${source}" text)
  string(REGEX MATCHALL "\"[^\"\n]*\"_shape" literals "${text}")
  foreach(literal IN LISTS literals)
    string(REGEX REPLACE "^\"(.*)\"_shape$" "\\1" name "${literal}")
    if(NOT EXISTS "${shapes}/${name}.svg")
      message(FATAL_ERROR "${source}: error: there is no icon shape '${name}'; the names are in ${shapes}")
    endif()
    list(APPEND used "${name}.svg")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES used)

file(MAKE_DIRECTORY "${DESTINATION}")
file(GLOB present RELATIVE "${DESTINATION}" "${DESTINATION}/*.svg")
foreach(shape IN LISTS present)
  if(NOT shape IN_LIST used)
    file(REMOVE "${DESTINATION}/${shape}")
  endif()
endforeach()
foreach(shape IN LISTS used)
  file(COPY_FILE "${shapes}/${shape}" "${DESTINATION}/${shape}" ONLY_IF_DIFFERENT)
endforeach()
