# The installed package: the library target verem::verem and the header-only
# target verem::verem-header-only. It depends on nothing beyond the C++
# standard library, and has no components.
#
# The policies this file relies on are its own, whatever its user asks for
# (if(IN_LIST) needs CMP0057, which a project older than 3.3 turns off).
cmake_policy(PUSH)
cmake_policy(VERSION 3.18...3.31)

if(verem_FIND_COMPONENTS)
    set(verem_FOUND FALSE)
    set(verem_NOT_FOUND_MESSAGE "verem has no components; asked for: ${verem_FIND_COMPONENTS}")
    cmake_policy(POP)
    return()
endif()

# A prefix may hold the static library, the shared one or both, each with its
# own targets file. Where both lie the shared one is taken, unless the user
# sets VEREM_USE_STATIC_LIBS, as with CMake's own ZLIB_USE_STATIC_LIBS; where
# one lies it is taken, with a word if the user asked for the other.
set(verem_kinds "")
foreach(verem_kind IN ITEMS static shared)
    if(EXISTS "${CMAKE_CURRENT_LIST_DIR}/verem-${verem_kind}-targets.cmake")
        list(APPEND verem_kinds ${verem_kind})
    endif()
endforeach()
if(VEREM_USE_STATIC_LIBS)
    set(verem_kind static)
else()
    set(verem_kind shared)
endif()
if(NOT verem_kind IN_LIST verem_kinds)
    if(DEFINED VEREM_USE_STATIC_LIBS)
        message(STATUS "verem: VEREM_USE_STATIC_LIBS is ${VEREM_USE_STATIC_LIBS}, but "
            "${CMAKE_CURRENT_LIST_DIR} holds the ${verem_kinds} library alone, which "
            "verem::verem is")
    endif()
    set(verem_kind ${verem_kinds})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/verem-${verem_kind}-targets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/verem-header-only-targets.cmake)

# CMake's other configurations, where the prefix lacks them, take Release
# where it has one: CMake would take whichever was installed first, which may
# be Debug. No build type at all is NOCONFIG to CMake, and None is Debian's.
# A build type of the user's own making is the user's to map, as is any with
# CMAKE_MAP_IMPORTED_CONFIG_<CONFIG>, which stands.
get_target_property(verem_configs verem::verem IMPORTED_CONFIGURATIONS)
if("RELEASE" IN_LIST verem_configs)
    foreach(verem_config IN ITEMS RELWITHDEBINFO MINSIZEREL NONE NOCONFIG)
        get_target_property(verem_map verem::verem MAP_IMPORTED_CONFIG_${verem_config})
        if(NOT verem_map AND NOT verem_config IN_LIST verem_configs)
            set_target_properties(verem::verem PROPERTIES
                MAP_IMPORTED_CONFIG_${verem_config} RELEASE)
        endif()
    endforeach()
endif()
unset(verem_kinds)
unset(verem_kind)
unset(verem_configs)
unset(verem_config)
unset(verem_map)
cmake_policy(POP)
