# The programs' own sources below `root`, relative to it, in `out`: every folder of the tree with a build file of its
# own, but the tests, fuzz targets and benchmarks; the files matching the globs that follow (*.cpp, *.h ...).
function(program_sources root out)
    file(GLOB children LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
    set(sources)
    foreach(child ${children})
        if(NOT IS_DIRECTORY "${root}/${child}" OR NOT EXISTS "${root}/${child}/CMakeLists.txt"
           OR child MATCHES "^(tests|fuzz|bench)$")
            continue()
        endif()
        set(globs)
        foreach(pattern ${ARGN})
            list(APPEND globs "${root}/${child}/${pattern}")
        endforeach()
        file(GLOB_RECURSE found RELATIVE "${root}" ${globs})
        list(APPEND sources ${found})
    endforeach()
    set(${out} "${sources}" PARENT_SCOPE)
endfunction()
