# Lists the files of the data folder FOLDER in its contents.txt, against which the game checks the folder at start-up.
cmake_minimum_required(VERSION 3.25)

file(GLOB names RELATIVE "${FOLDER}" "${FOLDER}/*/*")
list(FILTER names INCLUDE REGEX "/[^.]+\\.[a-z]+$")
list(FILTER names EXCLUDE REGEX "README")
list(JOIN names "\n" lines)
file(WRITE "${FOLDER}/contents.txt" "${lines}\n")
