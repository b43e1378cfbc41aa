# The shared library's ABI against the last release's, whose abidw dump is
# kept in packaging/libverem.abi: abi-check compares this build's library
# with it (cmake/check_abi.cmake), abi-baseline writes this build's dump
# there, and the sources it was made from to tests/abi-baseline (a step of
# each release). Both dumps come from the abi preset's build.
find_program(VEREM_ABIDIFF abidiff)
find_program(VEREM_ABIDW abidw)
if(NOT VEREM_ABIDIFF OR NOT VEREM_ABIDW)
    message(FATAL_ERROR "VEREM_CHECK_ABI needs libabigail's abidiff and abidw "
        "(Debian: abigail-tools)")
endif()
get_target_property(verem_type verem TYPE)
if(NOT verem_type STREQUAL "SHARED_LIBRARY" OR NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    message(FATAL_ERROR "VEREM_CHECK_ABI needs a shared ELF library (-DBUILD_SHARED_LIBS=ON)")
endif()

set(verem_abi_baseline ${PROJECT_SOURCE_DIR}/packaging/libverem.abi)
set(verem_abi_baseline_sources ${PROJECT_SOURCE_DIR}/tests/abi-baseline)
# Every type of the library is dumped, also those that no exported function
# names: the codes' enumeration is thrown, never passed, and its values are
# the interface too.
set(verem_abidw ${VEREM_ABIDW} --no-corpus-path --no-comp-dir-path --load-all-types)
add_custom_target(abi-check
    COMMAND ${CMAKE_COMMAND} -D ABIDIFF=${VEREM_ABIDIFF} "-DABIDW=${verem_abidw}"
        -D BASELINE=${verem_abi_baseline} -D LIBRARY=$<TARGET_FILE:verem>
        -D DUMP=${CMAKE_CURRENT_BINARY_DIR}/libverem.abi
        -D SUPPRESSIONS=${PROJECT_SOURCE_DIR}/cmake/abi.suppr
        -P ${PROJECT_SOURCE_DIR}/cmake/check_abi.cmake
    DEPENDS verem
    VERBATIM)
# No path of the machine that made it: the build's own are mapped away by
# the build policy, these two abidw would add. The library's sources go with
# the dump, for the check's own test to plant its changes on.
add_custom_target(abi-baseline
    COMMAND ${verem_abidw} --out-file ${verem_abi_baseline} $<TARGET_FILE:verem>
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/src/Verem.h
        ${PROJECT_SOURCE_DIR}/src/Verem.cpp ${verem_abi_baseline_sources}
    DEPENDS verem
    VERBATIM)

# The check's own test, run by the abi workflow: each change of the ABI that
# the check must see, planted in a copy of the baseline's sources.
# Registered with or without the suite (BUILD_TESTING), which the abi preset
# does not build.
enable_testing()
add_test(NAME abi.CheckSeesEveryChangeOfTheAbi
    COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
        -D BASELINE_SOURCES=${verem_abi_baseline_sources}
        -D WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/abi-planted
        -P ${PROJECT_SOURCE_DIR}/cmake/test_check_abi.cmake)
set_tests_properties(abi.CheckSeesEveryChangeOfTheAbi PROPERTIES LABELS abi)
