# Drops a stray file into every include/verem/ below the given folders, as an
# earlier run's install or a user's hand may have left one. Each install road
# then proves that it started clean: none may remain after it installs.
#
#   cmake -D "ROOTS=<dir;...>" -P plant_stray_files.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/nested.cmake)

foreach(root IN LISTS ROOTS)
    file(GLOB_RECURSE folders LIST_DIRECTORIES true "${root}/*")
    list(FILTER folders INCLUDE REGEX "/include/verem$")
    foreach(folder IN LISTS folders)
        file(WRITE "${folder}/${VEREM_STRAY_FILE}" "")
        message(STATUS "planted ${folder}/${VEREM_STRAY_FILE}")
    endforeach()
endforeach()
