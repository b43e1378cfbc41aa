# Run at install time, after the program, where install.cmake gave it a run
# path: the program keeps it unless its shared library lands in one of the
# system's own folders, where it is found without one. Only the install
# knows where that is: `cmake --install --prefix` may name another prefix
# than the one configured. install.cmake sets verem_program, verem_libdir
# (each relative to the prefix, or absolute) and verem_system_dirs.
foreach(verem_path IN ITEMS verem_program verem_libdir)
    if(NOT IS_ABSOLUTE "${${verem_path}}")
        set(${verem_path} "${CMAKE_INSTALL_PREFIX}/${${verem_path}}")
    endif()
    get_filename_component(${verem_path} "${${verem_path}}" ABSOLUTE)
endforeach()
list(FIND verem_system_dirs "${verem_libdir}" verem_system_dir)
if(NOT verem_system_dir EQUAL -1)
    message(STATUS "No run path in ${verem_program}: ${verem_libdir} is a system folder")
    file(RPATH_REMOVE FILE "$ENV{DESTDIR}${verem_program}")
endif()
