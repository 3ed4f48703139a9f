# Fails naming each file:line where a calculator's own code sets the text of one of its price boxes: a price box
# always shows the unit cost its binding names, through the frame (filled at load, refilled as the user comes back,
# switched with refill_price), so that an untouched box follows the table and a step stores only what was typed.
#
# The rule: the price boxes of a window are the rows of its table's `.prices` list, each named by its first item (a
# `*_names::` constant or a quoted objectName). In that file and its header, the window's code never takes such a
# box itself, `box(<price box>)`, which is the one way a window reaches a box's text (setText, show_result, a
# pointer kept), nor names it to `set_texts({...})`. The programs' code is every folder of the source tree with a
# build file of its own, but the tests, fuzz targets and benchmarks. The check first runs on a small tree of its own,
# so that it is known to find what it looks for.

cmake_policy(VERSION 3.21)

include("${CMAKE_CURRENT_LIST_DIR}/program_sources.cmake")

set(blank "[ \t\r\n]*")

# The names of the price boxes the table in `text` declares, in `out`.
function(price_box_names text out)
    set(names)
    string(FIND "${text}" ".prices = {" at)
    while(at GREATER_EQUAL 0)
        math(EXPR start "${at} + 10")
        string(SUBSTRING "${text}" ${start} -1 text)
        string(REGEX MATCHALL "[{}]|[^{}]+" tokens "${text}")
        set(depth 0)
        set(expect_name FALSE)
        foreach(token IN LISTS tokens)
            if(token STREQUAL "{")
                math(EXPR depth "${depth} + 1")
                if(depth EQUAL 2)
                    set(expect_name TRUE)
                else()
                    set(expect_name FALSE)
                endif()
            elseif(token STREQUAL "}")
                math(EXPR depth "${depth} - 1")
                set(expect_name FALSE)
                if(depth EQUAL 0)
                    break()
                endif()
            elseif(expect_name)
                set(expect_name FALSE)
                if(token MATCHES "^${blank}(\\.name${blank}=${blank})?([A-Za-z_][A-Za-z0-9_:]*|\"[^\"]*\")")
                    list(APPEND names "${CMAKE_MATCH_2}")
                endif()
            endif()
        endforeach()
        string(FIND "${text}" ".prices = {" at)
    endwhile()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Appends to `out_var` the file:line of each match of `pattern` in `text` of `source`.
function(matching_lines source text pattern out_var)
    set(found ${${out_var}})
    set(line 1)
    while(TRUE)
        string(REGEX MATCH "${pattern}" match "${text}")
        if(match STREQUAL "")
            break()
        endif()
        string(FIND "${text}" "${match}" pos)
        string(SUBSTRING "${text}" 0 ${pos} before)
        string(REGEX MATCHALL "\n" breaks "${before}")
        list(LENGTH breaks lines_before)
        math(EXPR at_line "${line} + ${lines_before}")
        list(APPEND found "${source}:${at_line}")
        # Go on after the match's first line, so that a second match on a later line is found.
        string(LENGTH "${before}" skip)
        math(EXPR skip "${skip} + 1")
        string(SUBSTRING "${text}" ${skip} -1 text)
        set(line ${at_line})
    endwhile()
    set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

# The places in `root`'s program folders that set a price box's text, as file:line, in `out`; in `tables` the
# number of tables whose price boxes were found.
function(price_box_texts root out tables)
    program_sources("${root}" sources "*.cpp")
    list(SORT sources)
    set(places)
    set(with_prices 0)
    foreach(source ${sources})
        file(READ "${root}/${source}" text)
        if(NOT text MATCHES "\\.prices = {")
            continue()
        endif()
        # The code's own semicolons and brackets must not split or nest a list.
        string(REPLACE ";" "<semicolon>" text "${text}")
        string(REPLACE "[" "<open>" text "${text}")
        string(REPLACE "]" "<close>" text "${text}")
        price_box_names("${text}" names)
        if(NOT names)
            continue()
        endif()
        math(EXPR with_prices "${with_prices} + 1")
        string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
        set(files "${source}")
        if(EXISTS "${root}/${header}")
            list(APPEND files "${header}")
        endif()
        foreach(file ${files})
            file(READ "${root}/${file}" code)
            string(REPLACE ";" "<semicolon>" code "${code}")
            string(REPLACE "[" "<open>" code "${code}")
            string(REPLACE "]" "<close>" code "${code}")
            foreach(name ${names})
                # A constant also where the code leaves out its namespace.
                if(name MATCHES "^\"")
                    set(named "${name}")
                else()
                    string(REGEX REPLACE "^.*::" "" last "${name}")
                    set(named "([A-Za-z_][A-Za-z0-9_]*::)*${last}")
                endif()
                matching_lines("${file}" "${code}" "box\\(${blank}${named}${blank}\\)" places)
                matching_lines("${file}" "${code}" "set_texts\\(${blank}{[^}]*[^A-Za-z0-9_:]${named}[^A-Za-z0-9_]"
                               places)
            endforeach()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES places)
    list(SORT places COMPARE NATURAL)
    set(${out} "${places}" PARENT_SCOPE)
    set(${tables} ${with_prices} PARENT_SCOPE)
endfunction()

# The probe: a window whose table has a price box by constant and one by name, an output box, and its code.
file(REMOVE_RECURSE "${PROBE_DIR}")
file(WRITE "${PROBE_DIR}/common/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/common/ui/calculator_frame.cpp"
     "void CalculatorFrame::refill_price(const char* name) {\n    p.box.box()->setText(shown_price(p));\n}\n")
file(WRITE "${PROBE_DIR}/house/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/house/wall_calculator.cpp"
     "wall_calculator::wall_calculator() {\n"                                                        # 1
     "    build(design, {.inputs = {{wall_names::length_box, QStringLiteral(\"Length\"), row(0), &E::length}},\n"
     "                   .prices = {{wall_names::wood_price_box, QStringLiteral(\"Wood\"), row(1), &E::wood,\n"
     "                               house_price([this] { return fields[size()]; }), false},\n"
     "                              {.name = \"Text8\", .binding = {[] { return 1.0; }, fit, store}}},\n" # 5
     "                   .outputs = {{\"Text9\", QStringLiteral(\"Cost\"), row(2), &D::cost}}});\n"
     "}\n"
     "void wall_calculator::choose() {\n"
     "    refill_price(wall_names::wood_price_box, price_shown::plain);\n"
     "    box(wall_names::length_box)->setText(QStringLiteral(\" \"));\n"                         # 10
     "    box(wall_names::wood_price_box)->setText(text);\n"
     "    set_texts({wall_names::length_box,\n"
     "               \"Text8\"}, QStringLiteral(\" \"));\n"
     "    show_result(box( \"Text8\" ), d.labor);\n"
     "    QLineEdit* b = box(wood_price_box); b->setText(text);\n"                                  # 15
     "    box(\"Text9\")->setText(text); set_texts({\"Text9\"}, text);\n"
     "}\n")
file(WRITE "${PROBE_DIR}/house/wall_calculator.h"
     "class wall_calculator {\n    void clear() { box(wall_names::wood_price_box)->clear(); }\n};\n")
file(WRITE "${PROBE_DIR}/tests/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/tests/test_window.cpp"
     ".prices = {{\"text3\", QStringLiteral(\"Wood\")}}\nvoid test() {\n    box(\"text3\")->setText(x);\n}\n")
price_box_texts("${PROBE_DIR}" probe_places probe_tables)
set(expected "house/wall_calculator.cpp:11;house/wall_calculator.cpp:12;house/wall_calculator.cpp:14")
list(APPEND expected "house/wall_calculator.cpp:15;house/wall_calculator.h:2")
if(NOT probe_places STREQUAL expected OR NOT probe_tables EQUAL 1)
    message(FATAL_ERROR "the check itself is wrong: on its probe it found \"${probe_places}\" in ${probe_tables} "
                        "tables, not \"${expected}\" in 1")
endif()
file(REMOVE_RECURSE "${PROBE_DIR}")

price_box_texts("${SOURCE_DIR}" places tables)
if(tables LESS 20)
    message(FATAL_ERROR "found the price boxes of ${tables} calculator tables only: the check no longer reads them")
endif()
if(places)
    string(REPLACE ";" "\n  " listed "${places}")
    message(FATAL_ERROR "a window sets a price box's text itself, not through the frame's refill_price, at:\n"
                        "  ${listed}")
endif()
message(STATUS "no window of the ${tables} with price boxes sets one's text itself")
