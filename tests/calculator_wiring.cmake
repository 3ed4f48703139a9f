# Fails naming each file:line where a calculator window or a calculator base connects a signal itself: the frame
# (common/ui/calculator_frame.*) wires every button, option and check box and runs the window's steps and the base's
# hooks from there, so that what a click does happens once, in the frame's order (a handler connected beside it would
# run after the frame's step, or before, as the connections happened to be made).
#
# The calculators and their bases are the files of every calc_* folder of the programs (calc_common too); the
# programs' code is every folder of the source tree with a build file of its own, but the tests, fuzz targets and
# benchmarks. A connection is `connect` as a name of its own (connect(, QObject::connect, &QObject::connect) or
# connectSlotsByName, which wires slots by their names. The check first runs on a small tree of its own, so that it
# is known to find what it looks for.

include("${CMAKE_CURRENT_LIST_DIR}/program_sources.cmake")

set(connection "(^|[^A-Za-z0-9_])(connect|connectSlotsByName)([^A-Za-z0-9_]|$)")

# The lines of `root`'s calculator folders that connect a signal, as file:line, in `out`; in `files` how many
# calculator files were read.
function(calculator_connections root out files)
    program_sources("${root}" sources "*.cpp" "*.h")
    set(connections)
    set(read 0)
    foreach(source ${sources})
        if(NOT source MATCHES "(^|/)calc_[^/]*/")
            continue()
        endif()
        math(EXPR read "${read} + 1")
        matching_source_lines("${root}" "${source}" "${connection}" connections)
    endforeach()
    set(${out} "${connections}" PARENT_SCOPE)
    set(${files} ${read} PARENT_SCOPE)
endfunction()

# The probe: the frame's own connections, a base's and windows' in each spelling, names that only hold the word, a
# window outside the calculator folders and a test.
file(REMOVE_RECURSE "${PROBE_DIR}")
file(WRITE "${PROBE_DIR}/common/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/common/ui/calculator_frame.cpp"
     "void frame::button() {\n    connect(b, &QPushButton::clicked, this, handler);\n}\n")
file(WRITE "${PROBE_DIR}/house/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/house/calc_common/house_calculator.h"
     "template <class E> class house_calculator {\n"
     "    void build() {\n"
     "        QObject::connect(button(clear), &QAbstractButton::clicked, this, [this] { forget(); });\n"
     "    }\n};\n")
file(WRITE "${PROBE_DIR}/house/calc_roof/roof_calculator.cpp"
     "void roof_calculator::load() {\n"                                        # 1
     "    disconnect(b, nullptr, this, nullptr); reconnect_sums();\n"
     "    connect (box(roof_names::pitch_box), &QLineEdit::textEdited, this, [] {});\n"
     "    auto wire = &QObject::connect;\n"
     "    QMetaObject::connectSlotsByName(this);\n"                             # 5
     "    this->connect(\n        b, &QPushButton::pressed, this, [] {});\n"
     "}\n")
file(WRITE "${PROBE_DIR}/house/calc_roof/roof_arithmetic.h" "int connected_rafters(int count);\n")
file(WRITE "${PROBE_DIR}/house/costs/costs_window.cpp"
     "void costs_window::build() {\n    connect(b, &QPushButton::clicked, this, &costs_window::next);\n}\n")
file(WRITE "${PROBE_DIR}/tests/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/tests/calc_roof/test_roof.cpp" "void test() {\n    QObject::connect(a, b, c, d);\n}\n")
calculator_connections("${PROBE_DIR}" probe_connections probe_files)
string(CONCAT expected "house/calc_common/house_calculator.h:3;house/calc_roof/roof_calculator.cpp:3;"
       "house/calc_roof/roof_calculator.cpp:4;house/calc_roof/roof_calculator.cpp:5;"
       "house/calc_roof/roof_calculator.cpp:6")
if(NOT probe_connections STREQUAL expected OR NOT probe_files EQUAL 3)
    message(FATAL_ERROR "the check itself is wrong: on its probe it found \"${probe_connections}\" in ${probe_files} "
                        "calculator files, not \"${expected}\" in 3")
endif()
file(REMOVE_RECURSE "${PROBE_DIR}")

calculator_connections("${SOURCE_DIR}" connections files)
if(files LESS 50)
    message(FATAL_ERROR "read ${files} calculator files only: the check no longer finds the calculator folders")
endif()
if(connections)
    string(REPLACE ";" "\n  " listed "${connections}")
    message(FATAL_ERROR "a calculator window or base connects a signal itself, not through the calculator frame "
                        "(common/ui/calculator_frame.h), at:\n  ${listed}")
endif()
message(STATUS "no calculator window or base of the ${files} calculator files connects a signal itself")
