# The installed package: the library target verem::verem. It depends on
# nothing beyond the C++ standard library, and has no components.
if(verem_FIND_COMPONENTS)
    set(verem_FOUND FALSE)
    set(verem_NOT_FOUND_MESSAGE "verem has no components; asked for: ${verem_FIND_COMPONENTS}")
    return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/verem-targets.cmake)
