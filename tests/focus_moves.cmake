# Fails naming each file:line where the programs' own code gives a control the focus itself: every focus move the
# program makes goes through the frame's move_focus_to (common/ui/keyboard.cpp), which selects a box's whole text and
# marks the window as led by the keyboard. The programs' code is every folder of the source tree with a build file
# of its own, but the tests, fuzz targets and benchmarks. The check first runs on a small tree of its own, so that
# it is known to find what it looks for.

include("${CMAKE_CURRENT_LIST_DIR}/program_sources.cmake")

set(frame_file "common/ui/keyboard.cpp")
set(frame_function "void move_focus_to(QWidget* control) {")
# setFocus( and &QWidget::setFocus; setFocusPolicy and setFocusProxy move nothing.
set(focus_move "setFocus([^A-Za-z0-9_]|$)")

# The lines of `root` that move the focus outside the frame's function, as file:line, in `out`; in `frame_moves`
# how many the frame's function holds.
function(direct_focus_moves root out frame_moves)
    program_sources("${root}" sources "*.cpp" "*.h")
    set(moves)
    set(in_frame 0)
    foreach(source ${sources})
        file(READ "${root}/${source}" text)
        if(NOT text MATCHES "setFocus")
            continue()
        endif()
        # One list entry a line, blank lines kept; the code's own semicolons must not split it.
        string(REPLACE ";" "<semicolon>" text "${text}")
        string(REPLACE "\n" ";" lines "${text}")
        set(number 0)
        set(inside FALSE)
        foreach(line IN LISTS lines)
            math(EXPR number "${number} + 1")
            if(source STREQUAL frame_file AND line STREQUAL frame_function)
                set(inside TRUE)
            elseif(inside AND line STREQUAL "}")
                set(inside FALSE)
            endif()
            if(NOT line MATCHES "${focus_move}")
                continue()
            endif()
            if(inside)
                math(EXPR in_frame "${in_frame} + 1")
            else()
                list(APPEND moves "${source}:${number}")
            endif()
        endforeach()
    endforeach()
    set(${out} "${moves}" PARENT_SCOPE)
    set(${frame_moves} ${in_frame} PARENT_SCOPE)
endfunction()

# The probe: the frame's function, a move beside it in the same file, and a window's moves.
file(REMOVE_RECURSE "${PROBE_DIR}")
file(WRITE "${PROBE_DIR}/common/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/common/ui/keyboard.cpp"
     "${frame_function}\n    control->setFocus(Qt::OtherFocusReason);\n}\n\nvoid other() {\n    w->setFocus();\n}\n")
file(WRITE "${PROBE_DIR}/house/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/house/window.cpp"
     "void window::steps() {\n    box->setFocusPolicy(Qt::NoFocus);\n    box->setFocus(); box->setFocusProxy(b);\n"
     "    connect(b, &QPushButton::clicked, box, &QWidget::setFocus);\n}\n")
file(WRITE "${PROBE_DIR}/tests/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/tests/test_window.cpp" "void test() {\n    box->setFocus();\n}\n")
direct_focus_moves("${PROBE_DIR}" probe_moves probe_frame)
set(expected "common/ui/keyboard.cpp:6;house/window.cpp:3;house/window.cpp:4")
if(NOT probe_moves STREQUAL expected OR NOT probe_frame EQUAL 1)
    message(FATAL_ERROR "the check itself is wrong: on its probe it found \"${probe_moves}\" and ${probe_frame} "
                        "in the frame's function, not \"${expected}\" and 1")
endif()
file(REMOVE_RECURSE "${PROBE_DIR}")

direct_focus_moves("${SOURCE_DIR}" moves frame_moves)
if(NOT frame_moves EQUAL 1)
    message(FATAL_ERROR "${frame_file} has no \"${frame_function}\" giving the focus once (found ${frame_moves})")
endif()
if(moves)
    string(REPLACE ";" "\n  " listed "${moves}")
    message(FATAL_ERROR "the focus is moved outside the frame's move_focus_to (common/ui/keyboard.h) at:\n  ${listed}")
endif()
message(STATUS "every focus move of the programs goes through move_focus_to")
