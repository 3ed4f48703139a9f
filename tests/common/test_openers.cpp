/*
 * Checks that registering a form type makes it openable by its form name string, and that nothing
 * is opened before that. Each test builds its own doubles. Cleanup then unloads the window,
 * flushes deleted windows and empties the registry, so the next test starts with no openers.
 */
#include "common/openers.h"
#include "common/ui/form.h"
#include "tests/support/doubles.h"

#include <QTest>

namespace {

// A window as a program registers it.
class sample_window : public common::ui::Form<sample_window> {
public:
    static constexpr const char* form_name = "sample_form";
};

} // namespace

// The registry through which a main window opens the windows it cannot name.
class TestOpeners : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        if (sample_window::loaded()) sample_window::get().unload();
        test_support::flush_deleted_windows();
        // Assigning an empty value clears every registered opener; without it the sample form
        // would still be showable in the next test.
        common::openers() = {};
    }

    void a_window_is_registered_under_its_form_name() {
        test_support::Doubles doubles;
        QVERIFY(!common::can_show(QStringLiteral("sample_form")));
        QVERIFY(!common::show_window(QStringLiteral("sample_form")));

        common::register_window<sample_window>();
        QCOMPARE(common::openers().show.size(), size_t(1));
        QVERIFY(common::can_show(QStringLiteral("sample_form")));
        QVERIFY(!sample_window::loaded()); // registering opens nothing
        QVERIFY(common::show_window(QStringLiteral("sample_form")));
        QVERIFY(sample_window::loaded());
        QVERIFY(sample_window::get().isVisible());
        QCOMPARE(sample_window::get().objectName(), QStringLiteral("sample_form"));
    }
};

QTEST_MAIN(TestOpeners)
#include "test_openers.moc"
