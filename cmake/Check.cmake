# The check before a commit (label check): clang-format on every C++ source of
# ours, and clang-tidy on those this build does not compile. The check preset
# runs clang-tidy with each compilation (CMAKE_CXX_CLANG_TIDY), so a rebuild
# analyses what changed, the header-only way included: Verem.h brings
# Verem.cpp into the units that take it so.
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

file(GLOB_RECURSE formatted CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
    ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp
    ${PROJECT_SOURCE_DIR}/bench/*.h ${PROJECT_SOURCE_DIR}/bench/*.cpp
    ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
# A failure names the lines, and the command that mends just those files.
add_test(NAME check.Format
    COMMAND sh -c "bad=; for file; do \"$0\" --dry-run --Werror \"$file\" || bad=\"$bad $file\"; done
        [ -z \"$bad\" ] || { echo \"To mend the format, from the source folder: clang-format -i$bad\"; exit 1; }"
        ${CLANG_FORMAT} ${formatted}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(check.Format PROPERTIES LABELS check)

# The sources no target of this build compiles: the roads' consumer, a
# project of its own, and the fuzzer, which clang++ alone builds. Each is
# analysed with the standard, the header's folder and our warnings, as a
# compiled one is.
file(GLOB standalone CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/tests/roads/consumer/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
foreach(file IN LISTS standalone)
    set(flags -std=c++17 -I${PROJECT_SOURCE_DIR}/src ${verem_warning_options})
    if(file MATCHES "^fuzz/")
        list(APPEND flags -fsanitize=fuzzer ${VEREM_SANITIZE_FLAGS})
    endif()
    add_test(NAME check.ClangTidy.${file}
        COMMAND ${CLANG_TIDY} --quiet ${file} -- ${flags}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(check.ClangTidy.${file} PROPERTIES LABELS check)
endforeach()
