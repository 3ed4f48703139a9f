# Fails naming each file:line where the programs' own code fills a list or a grid otherwise than through the refills
# of common/ui/kept_choice.cpp and kept_choice.h (the one that keeps what the user chose, and the one that starts a
# list afresh for another estimate): an entry added, inserted or taken
# (addItem(s), insertItem(s), takeItem, a QListWidgetItem made), rows or columns of a model or grid added, taken,
# moved or counted anew (insertRow(s), removeRow(s), moveRow(s), appendRow, insertColumn(s), removeColumn(s),
# appendColumn, setStringList, setRowCount, setColumnCount), entries sorted (sortItems), a grid's cells emptied
# (clearContents), or a view given a model of its own (setModel, the toolkit's item and string-list models, a list or
# table model of ours), which would fill it past the refill. A list cleared with clear() alone is not seen (the name
# is everyone's), but it can only be filled again by one of these. A grid gets its rows as it is made; its cells
# written in place (setText, setItem) keep the cell the user is on and are not counted here. The programs' code is
# every folder of the source tree with a build file of its own, but the tests, fuzz targets and benchmarks: its
# sources and headers. The check first runs on a small tree of its own, so that it is known to find what it looks
# for.

include("${CMAKE_CURRENT_LIST_DIR}/program_sources.cmake")

set(home_files "common/ui/kept_choice.cpp;common/ui/kept_choice.h")
string(CONCAT list_filling
       "(^|[^A-Za-z0-9_])(addItems?|insertItems?|takeItem|insertRows?|removeRows?|moveRows?|appendRow|"
       "insertColumns?|removeColumns?|appendColumn|setStringList|setRowCount|setColumnCount|sortItems|clearContents|"
       "setModel)[ \t]*\\(|"
       "(^|[^A-Za-z0-9_])QListWidgetItem[ \t]*[({]|new[ \t]+QListWidgetItem([^A-Za-z0-9_]|$)|"
       "(^|[^A-Za-z0-9_])(QStandardItem(Model)?|QStringListModel|QAbstractListModel|QAbstractTableModel)([^A-Za-z0-9_]|$)")

# The lines of `root` outside the refill's home that fill a list or a grid, as file:line, in `out`.
function(list_fills_elsewhere root out)
    program_sources("${root}" sources "*.cpp" "*.h" "*.hpp")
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

# The probe: the home's own fills, a frame and a window filling lists and grids in each way, one spelling a line so
# that each is known to be caught, names that only begin or end like one, a header of each spelling, and a test.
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
     "    box->addItem (line);\n"
     "    box->insertItem(0, line);\n"
     "    box->insertItems(0, lines);\n"
     "    delete box->takeItem(3);\n"                                           # 5
     "    auto* item = new QListWidgetItem(line, box);\n"
     "    kept.push_back(QListWidgetItem{line});\n"
     "    model->insertRow(0);\n"
     "    model->insertRows(0, 2);\n"
     "    model->removeRow(1);\n"                                               # 10
     "    model->removeRows(1, 2);\n"
     "    model->moveRow(parent, 1, parent, 3);\n"
     "    model->moveRows(parent, 1, 2, parent, 5);\n"
     "    model->appendRow(row);\n"
     "    strings->setStringList(lines);\n"                                     # 15
     "    grid->setRowCount(40);\n"
     "    grid->setColumnCount(5);\n"
     "    grid->insertColumn(1);\n"
     "    model->insertColumns(1, 2);\n"
     "    grid->removeColumn(1);\n"                                             # 20
     "    model->removeColumns(1, 2);\n"
     "    model->appendColumn(cells);\n"
     "    box->sortItems();\n"
     "    grid->clearContents();\n"
     "    view->setModel(model);\n"                                              # 25
     "    auto* standard = new QStandardItemModel(3, 1, this);\n"
     "    standard->setItem(0, 0, new QStandardItem(line));\n"
     "    auto* strings = new QStringListModel(lines, this);\n"
     "    class names : public QAbstractListModel {};\n"
     "    class cells : public QAbstractTableModel {};\n"                      # 30
     "    grid->item(1, 2)->setText(text); grid->setItem(1, 2, new QTableWidgetItem(text));\n"
     "    menu->addAction(caption); list->setItemDelegate(d); add_item_lines(list);\n"
     "    QListWidgetItem* found = box->currentItem(); my_addItem(3); addItemsLater = 1;\n"
     "    connect(box, &QListWidget::itemClicked, this, [](QListWidgetItem* i) {});\n"
     "    QAbstractItemModel* shown = list->model(); QStandardItemsShown = 2; setModelName(1);\n"  # 35
     "}\n")
file(WRITE "${PROBE_DIR}/house/lines.hpp"
     "#pragma once\ninline void more(QListWidget* box) {\n    box->addItem(line);\n}\n")
file(WRITE "${PROBE_DIR}/house/window.h"
     "#pragma once\ninline void fill_names(QListWidget* names) {\n    names->insertItems(0, short_names);\n}\n")
file(WRITE "${PROBE_DIR}/tests/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/tests/test_window.cpp" "void test() {\n    list->addItem(QStringLiteral(\"x\"));\n}\n")
list_fills_elsewhere("${PROBE_DIR}" probe_fills)
string(CONCAT expected "common/ui/frame.cpp:3;house/lines.hpp:3;"
       "house/window.cpp:2;house/window.cpp:3;house/window.cpp:4;house/window.cpp:5;"
       "house/window.cpp:6;house/window.cpp:7;house/window.cpp:8;house/window.cpp:9;"
       "house/window.cpp:10;house/window.cpp:11;house/window.cpp:12;house/window.cpp:13;"
       "house/window.cpp:14;house/window.cpp:15;house/window.cpp:16;house/window.cpp:17;"
       "house/window.cpp:18;house/window.cpp:19;house/window.cpp:20;house/window.cpp:21;"
       "house/window.cpp:22;house/window.cpp:23;house/window.cpp:24;house/window.cpp:25;"
       "house/window.cpp:26;house/window.cpp:27;house/window.cpp:28;house/window.cpp:29;"
       "house/window.cpp:30;house/window.h:3")
if(NOT probe_fills STREQUAL expected)
    message(FATAL_ERROR "the check itself is wrong: on its probe it found \"${probe_fills}\", not \"${expected}\"")
endif()
file(REMOVE_RECURSE "${PROBE_DIR}")

list_fills_elsewhere("${SOURCE_DIR}" fills)
if(fills)
    string(REPLACE ";" "\n  " listed "${fills}")
    message(FATAL_ERROR "a list is filled, or a grid rebuilt, outside the refill that keeps the user's choice "
                        "(common/ui/kept_choice.h), at:\n  ${listed}")
endif()
message(STATUS "every list of the programs is filled through the refill that keeps the user's choice, no grid is "
               "rebuilt")
