#include "tests/support/controls.h"

#include <QPointer>
#include <QTest>
#include <vector>

namespace test_support {

namespace {
std::vector<QPointer<QObject>>& kept() {
    static std::vector<QPointer<QObject>> list;
    return list;
}
} // namespace

void fail_case(const QString& message, std::source_location where) {
    QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
}

void keep_stand_in(QObject* stand_in) {
    kept().push_back(stand_in);
}

void type_over_selected(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

bool activate_window(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void delete_stand_ins() {
    for (QPointer<QObject>& o : kept())
        delete o.data();
    kept().clear();
}

} // namespace test_support
