# Removes the coverage counts (.gcda) below a build tree, so that the next
# test run's report counts that run alone: counts add up across runs, and an
# earlier run's would cover lines that today's tests no longer reach.
#
#   cmake -D BUILD_DIR=<build> -P clear_coverage_counts.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE counts "${BUILD_DIR}/*.gcda")
if(counts)
    file(REMOVE ${counts})
endif()
list(LENGTH counts count)
message(STATUS "removed ${count} coverage count files")
