# The installed package: the library target verem::verem. It depends on
# nothing beyond the C++ standard library.
include(${CMAKE_CURRENT_LIST_DIR}/verem-targets.cmake)
