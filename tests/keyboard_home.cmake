# Fails naming each file:line where the programs' own code sets a Tab order or a focus policy outside the keyboard's
# one home (common/ui/keyboard.cpp and keyboard.h), where a window declares its Tab order, its Tab stops and the
# controls that take no focus. Besides the Tab order and the focus policy, a focus proxy (the control Tab and a click
# hand the focus on to), the Tab key's own use in an item view or a text box, and which controls Tab reaches at all
# (the style hints' Tab focus behaviour) decide where Tab goes, so they count too, in every way Qt sets them: the
# setter, the property by its name (setProperty, a meta-property, a Designer form's <property name=...>), a style
# sheet's qproperty-<name>, and a Designer form's <tabstops>. The programs' code is every folder of the source tree
# with a build file of its own, but the tests, fuzz targets and benchmarks: its sources and headers, Designer forms
# and style sheets. The check first runs on a small tree of its own, so that it is known to find what it looks for.

include("${CMAKE_CURRENT_LIST_DIR}/program_sources.cmake")

set(home_files "common/ui/keyboard.cpp;common/ui/keyboard.h")
# QWidget::setTabOrder (each overload), setFocusPolicy, setFocusProxy, QAbstractItemView::setTabKeyNavigation and
# QTextEdit/QPlainTextEdit::setTabChangesFocus, which let Tab move within a control or on from it, and
# QStyleHints::setTabFocusBehavior; the properties among them by name, quoted or in a style sheet (reading one,
# `focusPolicy()`, is neither); a Designer form's Tab order.
set(tab_properties "focusPolicy|tabKeyNavigation|tabChangesFocus|tabFocusBehavior")
string(CONCAT keyboard_setting
       "(setTabOrder|setFocusPolicy|setFocusProxy|setTabKeyNavigation|setTabChangesFocus|setTabFocusBehavior)"
       "([^A-Za-z0-9_]|$)|\"(${tab_properties})\"|qproperty-(${tab_properties})([^A-Za-z0-9_]|$)|<tabstops>")

# The lines of `root` outside the keyboard's home that set a Tab order or a focus policy, as file:line, in `out`.
function(keyboard_settings_elsewhere root out)
    program_sources("${root}" sources "*.cpp" "*.h" "*.hpp" "*.ui" "*.qss")
    set(settings)
    foreach(source ${sources})
        list(FIND home_files "${source}" at_home)
        if(NOT at_home EQUAL -1)
            continue()
        endif()
        matching_source_lines("${root}" "${source}" "${keyboard_setting}" settings)
    endforeach()
    list(SORT settings COMPARE NATURAL)
    set(${out} "${settings}" PARENT_SCOPE)
endfunction()

# The probe: the home's own settings, a window setting each kind in each way, reads and names that only begin like
# one, a Designer form and a style sheet, and a test.
file(REMOVE_RECURSE "${PROBE_DIR}")
file(WRITE "${PROBE_DIR}/common/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/common/ui/keyboard.cpp"
     "void tab_order() {\n    QWidget::setTabOrder(a, b);\n    b->setFocusPolicy(Qt::NoFocus);\n}\n")
file(WRITE "${PROBE_DIR}/common/ui/keyboard.h" "inline void no_focus(QWidget* w) { w->setFocusPolicy(Qt::NoFocus); }\n")
file(WRITE "${PROBE_DIR}/common/ui/frame.cpp"
     "void frame::build() {\n    setTabOrderOfPanel();\n    QWidget::setTabOrder({a, b, c});\n}\n")
file(WRITE "${PROBE_DIR}/house/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/house/window.cpp"
     "void window::build() {\n    box->setFocusPolicy(Qt::ClickFocus); setTabOrder(a, b);\n"
     "    box->setFocusProxy(b);\n    list->setTabKeyNavigation(true);\n    notes->setTabChangesFocus(true);\n"
     "    b->setProperty(\"focusPolicy\", Qt::NoFocus);\n"
     "    list->setProperty(\"tabKeyNavigation\", false); notes->setProperty(\"tabChangesFocus\", true);\n"
     "    QGuiApplication::styleHints()->setTabFocusBehavior(Qt::TabFocusAllControls);\n"
     "    box->metaObject()->property(box->metaObject()->indexOfProperty(\"focusPolicy\")).write(box, 0);\n"
     "    setStyleSheet(QStringLiteral(\"QListView { qproperty-tabKeyNavigation: false; }\"));\n"   # 10
     "    if (box->focusPolicy() == Qt::NoFocus && list->tabKeyNavigation()) notes->setTabStopDistance(8);\n"
     "    setProperty(\"focusPolicyNote\", 1); setStyleSheet(\"QLineEdit { qproperty-focusPolicyHint: 1; }\");\n"
     "}\n")
# Headers: an inline setting in a window's header, and one in a header of another spelling.
file(WRITE "${PROBE_DIR}/house/window.h"
     "#pragma once\ninline void leave_out(QWidget* w) {\n    w->setFocusPolicy(Qt::ClickFocus);\n}\n")
file(WRITE "${PROBE_DIR}/house/grid.hpp" "inline void cells(QTableView* t) { t->setTabKeyNavigation(true); }\n")
file(WRITE "${PROBE_DIR}/house/window.ui"
     "<ui version=\"4.0\">\n <widget class=\"QDialog\" name=\"window\">\n"
     "  <widget class=\"QPlainTextEdit\" name=\"notes\">\n   <property name=\"tabChangesFocus\">\n"
     "    <bool>true</bool>\n   </property>\n  </widget>\n </widget>\n"
     " <tabstops>\n  <tabstop>notes</tabstop>\n </tabstops>\n</ui>\n")
file(WRITE "${PROBE_DIR}/house/looks.qss"
     "QTextEdit {\n    qproperty-tabChangesFocus: true;\n}\nQTableView { qproperty-focusPolicy: NoFocus; }\n"
     "QLineEdit { qproperty-alignment: AlignRight; }\n")
file(WRITE "${PROBE_DIR}/tests/CMakeLists.txt" "")
file(WRITE "${PROBE_DIR}/tests/test_window.cpp" "void test() {\n    box->setFocusPolicy(Qt::NoFocus);\n}\n")
keyboard_settings_elsewhere("${PROBE_DIR}" probe_settings)
string(CONCAT expected "common/ui/frame.cpp:3;house/grid.hpp:1;house/looks.qss:2;house/looks.qss:4;"
       "house/window.cpp:2;house/window.cpp:3;house/window.cpp:4;house/window.cpp:5;house/window.cpp:6;"
       "house/window.cpp:7;house/window.cpp:8;house/window.cpp:9;house/window.cpp:10;house/window.h:3;"
       "house/window.ui:4;house/window.ui:9")
if(NOT probe_settings STREQUAL expected)
    message(FATAL_ERROR "the check itself is wrong: on its probe it found \"${probe_settings}\", not \"${expected}\"")
endif()
file(REMOVE_RECURSE "${PROBE_DIR}")

keyboard_settings_elsewhere("${SOURCE_DIR}" settings)
if(settings)
    string(REPLACE ";" "\n  " listed "${settings}")
    message(FATAL_ERROR "a Tab order or a focus policy is set outside the keyboard's home (common/ui/keyboard.h) at:\n"
                        "  ${listed}")
endif()
message(STATUS "every Tab order and focus policy of the programs is set in the keyboard's home")
