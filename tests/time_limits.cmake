# Fails naming each test that would run without the time limit every test folder gives its tests (limit_test_time()
# in tests/CMakeLists.txt), so that a hanging test still fails by its name. It reads CTest's own listing of the
# build's tests, and first reads that of a small tree of its own, so that it is known to find what it looks for.

# The tests listed in `build_dir` whose TIMEOUT is not `limit`, each with what it has, in `out`.
function(tests_without_limit build_dir limit out)
    execute_process(COMMAND "${CTEST}" --show-only=json-v1 WORKING_DIRECTORY "${build_dir}" OUTPUT_VARIABLE listing
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "ctest could not list the tests of ${build_dir}")
    endif()
    string(JSON count LENGTH "${listing}" tests)
    set(faults)
    if(count EQUAL 0)
        message(FATAL_ERROR "ctest lists no tests in ${build_dir}")
    endif()
    math(EXPR last "${count} - 1")
    foreach(test RANGE ${last})
        string(JSON name GET "${listing}" tests ${test} name)
        set(timeout "none")
        string(JSON properties ERROR_VARIABLE no_properties LENGTH "${listing}" tests ${test} properties)
        if(NOT no_properties AND properties GREATER 0)
            math(EXPR last_property "${properties} - 1")
            foreach(property RANGE ${last_property})
                string(JSON property_name GET "${listing}" tests ${test} properties ${property} name)
                if(property_name STREQUAL "TIMEOUT")
                    string(JSON timeout GET "${listing}" tests ${test} properties ${property} value)
                endif()
            endforeach()
        endif()
        if(NOT timeout EQUAL limit)
            list(APPEND faults "${name} (time limit: ${timeout})")
        endif()
    endforeach()
    set(${out} "${faults}" PARENT_SCOPE)
endfunction()

# The probe: a test with the limit, one without any and one with another.
file(REMOVE_RECURSE "${PROBE_DIR}")
file(WRITE "${PROBE_DIR}/CTestTestfile.cmake"
     "add_test(limited \"true\")\nset_tests_properties(limited PROPERTIES TIMEOUT \"${TIME_LIMIT}\")\n"
     "add_test(unlimited \"true\")\nadd_test(other_limit \"true\")\n"
     "set_tests_properties(other_limit PROPERTIES TIMEOUT \"30\")\n")
tests_without_limit("${PROBE_DIR}" "${TIME_LIMIT}" probe_faults)
set(expected "unlimited (time limit: none);other_limit (time limit: 30.0)")
if(NOT probe_faults STREQUAL expected)
    message(FATAL_ERROR "the check itself is wrong: on its probe it found \"${probe_faults}\", not \"${expected}\"")
endif()
file(REMOVE_RECURSE "${PROBE_DIR}")

# CTest keeps the log of its last run in the folder it lists, even for a listing: the build's own tests are listed
# from a copy of their test files, so that the log of the run this test is part of (and the robustness counts read
# from it) stays whole.
set(listed_copy "${PROBE_DIR}-build")
file(REMOVE_RECURSE "${listed_copy}")
file(GLOB_RECURSE test_files RELATIVE "${BUILD_DIR}" "${BUILD_DIR}/CTestTestfile.cmake" "${BUILD_DIR}/*/CTestTestfile.cmake")
foreach(test_file ${test_files})
    configure_file("${BUILD_DIR}/${test_file}" "${listed_copy}/${test_file}" COPYONLY)
endforeach()
tests_without_limit("${listed_copy}" "${TIME_LIMIT}" faults)
file(REMOVE_RECURSE "${listed_copy}")
if(faults)
    string(REPLACE ";" "\n  " listed "${faults}")
    message(FATAL_ERROR "tests without the time limit of ${TIME_LIMIT} s (their folder's build file does not call "
                        "limit_test_time() last):\n  ${listed}")
endif()
message(STATUS "every test runs under the time limit of ${TIME_LIMIT} s")
