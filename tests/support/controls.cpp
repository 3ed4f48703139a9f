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

QString tab_order_difference(const QStringList& actual, const QStringList& expected) {
    if (actual == expected) return {};
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const auto at_place = [at](const QStringList& order) {
        return at < order.size() ? QStringLiteral("\"%1\"").arg(order[at]) : QStringLiteral("the order's end");
    };
    return QStringLiteral("the Tab order differs at place %1: %2 where %3 was expected\n   Actual: %4\n Expected: %5")
        .arg(QString::number(at + 1), at_place(actual), at_place(expected), actual.join(QStringLiteral(", ")),
             expected.join(QStringLiteral(", ")));
}

bool same_tab_order(const QStringList& actual, const QStringList& expected, std::source_location where) {
    const QString difference = tab_order_difference(actual, expected);
    if (difference.isEmpty()) return true;
    fail_case(difference, where);
    return false;
}

void type_over_selected(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

QStringList list_entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void double_click_entry(QListWidget* list, const QString& entry) {
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(entry));
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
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
