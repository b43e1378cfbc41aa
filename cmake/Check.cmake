# The format and clang-tidy tests (label check) of the check before a commit,
# each naming the file and line of what it finds. The lists below are the one
# place that says which files are held to .clang-format and .clang-tidy.
find_program(CLANG_FORMAT clang-format)
find_program(CLANG_TIDY clang-tidy)
foreach(tool IN ITEMS CLANG_FORMAT CLANG_TIDY)
    if(NOT ${tool})
        string(TOLOWER "${tool}" name)
        string(REPLACE "_" "-" name "${name}")
        message(SEND_ERROR "The check needs ${name}, which is not found "
            "(Debian: apt-get install ${name}).")
    endif()
endforeach()
find_package(Git QUIET)

# Every C++ source of ours.
file(GLOB formatted CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
    ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp
    ${PROJECT_SOURCE_DIR}/tests/roads/consumer/*.cpp
    ${PROJECT_SOURCE_DIR}/bench/*.h ${PROJECT_SOURCE_DIR}/bench/*.cpp
    ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
add_test(NAME check.Format
    COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(check.Format PROPERTIES LABELS check)

# Those this build compiles are analysed with its compile commands (the
# benchmarks' too, which this build configures but need not build); the
# consumer, a project of its own, with the standard and the header's folder
# alone, and the fuzzer, which needs clang++, with its sanitizers too.
file(GLOB compiled CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.cpp
    ${PROJECT_SOURCE_DIR}/bench/*.cpp)
file(GLOB standalone CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/tests/roads/consumer/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
foreach(file IN LISTS compiled standalone)
    if(file IN_LIST compiled)
        set(args -p ${CMAKE_BINARY_DIR})
    else()
        set(args -- -std=c++17 -I${PROJECT_SOURCE_DIR}/src)
        if(file MATCHES "^fuzz/")
            list(APPEND args -fsanitize=fuzzer ${VEREM_SANITIZE_FLAGS})
        endif()
    endif()
    add_test(NAME check.ClangTidy.${file}
        COMMAND ${CMAKE_COMMAND} -D CLANG_TIDY=${CLANG_TIDY} -D GIT=${GIT_EXECUTABLE}
            -D FILE=${file} "-DARGS=${args}"
            -P ${CMAKE_CURRENT_LIST_DIR}/check_tidy.cmake
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(check.ClangTidy.${file} PROPERTIES LABELS check
        SKIP_REGULAR_EXPRESSION "not analysed: ")
endforeach()
