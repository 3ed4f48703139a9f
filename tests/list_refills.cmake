# Fails naming each file:line where the programs' own code fills a list or a grid otherwise than through the refill
# that keeps what the user chose (common/ui/kept_choice.cpp and kept_choice.h): an entry added, inserted or taken
# (addItem(s), insertItem(s), takeItem, a QListWidgetItem made), rows or columns of a model or grid added, taken or
# counted anew (insertRow(s), removeRow(s), appendRow, setStringList, setRowCount, setColumnCount, insertColumn,
# removeColumn) or a grid's cells emptied (clearContents). A list cleared with clear() alone is not seen (the name is
# everyone's), but it can only be filled again by one of these. A grid's cells written in place (setText, setItem)
# keep its cell and are not counted here. The programs' code is every folder of the source tree with a build file of
# its own, but the tests, fuzz targets and benchmarks. The check first runs on a small tree of its own, so that it is
# known to find what it looks for.

include("${CMAKE_CURRENT_LIST_DIR}/program_sources.cmake")

set(home_files "common/ui/kept_choice.cpp;common/ui/kept_choice.h")
string(CONCAT list_filling
       "(^|[^A-Za-z0-9_])(addItems?|insertItems?|takeItem|insertRows?|removeRows?|appendRow|setStringList|"
       "setRowCount|setColumnCount|insertColumn|removeColumn|clearContents)[ \t]*\\(|"
       "(^|[^A-Za-z0-9_])QListWidgetItem[ \t]*[({]|new[ \t]+QListWidgetItem([^A-Za-z0-9_]|$)")

# The lines of `root` outside the refill's home that fill a list or a grid, as file:line, in `out`.
function(list_fills_elsewhere root out)
    program_sources("${root}" sources "*.cpp" "*.h")
    set(fills)
    foreach(source ${sources})
        list(FIND home_files "${source}" at_home)
        if(NOT at_home EQUAL -1)
            continue()
        endif()
        matching_source_lines("${root}" "${source}" "${list_filling}" fills)
    endforeach()
    list(SORT fills COMPARE NATURAL)
    set(${out} "${fills}" PARENT_SCOPE)
endfunction()

# The probe: the home's own fills, a frame and a window filling lists and grids in each way, names that only begin
# or end like one, and a test.
file(REMOVE_RECURSE "${PROBE_DIR}")
file(WRITE "${PROBE_DIR}/common/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/common/ui/kept_choice.cpp"
     "void fill(QListWidget* list) {\n    list->clear();\n    list->addItem(new QListWidgetItem(line));\n}\n")
file(WRITE "${PROBE_DIR}/common/ui/kept_choice.h" "void fill(QListWidget* list); // list->addItems(lines)\n")
file(WRITE "${PROBE_DIR}/common/ui/frame.cpp"
     "void frame::list() {\n    names->clear();\n    names->addItems(short_names);\n}\n")
file(WRITE "${PROBE_DIR}/house/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/house/window.cpp"
     "void window::fill() {\n"                                                   # 1
     "    box->addItem (line); box->insertItem(0, line);\n"
     "    box->insertItems(0, lines);\n"
     "    delete box->takeItem(3);\n"
     "    auto* item = new QListWidgetItem(line, box);\n"                       # 5
     "    kept.push_back(QListWidgetItem{line});\n"
     "    grid->setRowCount(40); model->insertRows(0, 2);\n"
     "    model->removeRow(1);\n"
     "    model->appendRow(row); strings->setStringList(lines);\n"
     "    grid->setColumnCount(5);\n"                                            # 10
     "    grid->insertColumn(1); grid->removeColumn(1); grid->clearContents();\n"
     "    grid->item(1, 2)->setText(text); grid->setItem(1, 2, new QTableWidgetItem(text));\n"
     "    menu->addAction(caption); list->setItemDelegate(d); add_item_lines(list);\n"
     "    QListWidgetItem* found = box->currentItem(); my_addItem(3); addItemsLater = 1;\n"
     "    connect(box, &QListWidget::itemClicked, this, [](QListWidgetItem* i) {});\n"  # 15
     "}\n")
file(WRITE "${PROBE_DIR}/tests/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/tests/test_window.cpp" "void test() {\n    list->addItem(QStringLiteral(\"x\"));\n}\n")
list_fills_elsewhere("${PROBE_DIR}" probe_fills)
string(CONCAT expected "common/ui/frame.cpp:3;house/window.cpp:2;house/window.cpp:3;house/window.cpp:4;"
       "house/window.cpp:5;house/window.cpp:6;house/window.cpp:7;house/window.cpp:8;house/window.cpp:9;"
       "house/window.cpp:10;house/window.cpp:11")
if(NOT probe_fills STREQUAL expected)
    message(FATAL_ERROR "the check itself is wrong: on its probe it found \"${probe_fills}\", not \"${expected}\"")
endif()
file(REMOVE_RECURSE "${PROBE_DIR}")

list_fills_elsewhere("${SOURCE_DIR}" fills)
if(fills)
    string(REPLACE ";" "\n  " listed "${fills}")
    message(FATAL_ERROR "a list or a grid is filled outside the refill that keeps the user's choice "
                        "(common/ui/kept_choice.h), at:\n  ${listed}")
endif()
message(STATUS "every list and grid of the programs is filled through the refill that keeps the user's choice")
