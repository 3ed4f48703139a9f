/*
 * Tests a per-type single-window form. show_it loads a form once and returns that same instance
 * afterwards; unload, or an accepted close, destroys it so the next use builds a fresh one;
 * query_unload can refuse a close; and after the program is ended, closing skips the unload
 * handlers. The probe form counts its loads, unloads and destructions in static counters. init
 * zeroes these, and cleanup leaves no form loaded, so each test starts with no window. The file
 * also checks Enter moving focus along a chain, and control geometry given in twips.
 */
#include "common/platform/system.h"
#include "common/ui/form.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"
#include "tests/support/controls.h"
#include "tests/support/doubles.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace common::ui;

namespace {

// A small window that counts what its handlers did.
class probe : public Form<probe> {
public:
    static constexpr const char* form_name = "probe";
    // Positions and sizes are given in twips, not pixels; the geometry test reads back the
    // converted values.
    probe() {
        first = make_text_box(this, "Text1", 120, 120, 1200, 285);
        second = make_text_box(this, "Text2", 120, 480, 1200, 285);
        button = make_button(this, "Command1", QStringLiteral("&Calculate"), 1500, 120, 1200, 375);
        // Each pair sends Enter from its first control to its second; the button ends the chain,
        // so Enter on it clicks it.
        enter_chain({{first, second}, {second, button}});
        set_client_size_twips(3000, 1500);
    }
    ~probe() override { ++destroyed; }
    QLineEdit* first;
    QLineEdit* second;
    QPushButton* button;
    // Static so that each can still be read after its instance is destroyed; init resets them
    // before every test.
    static inline int loads = 0, unload_handlers = 0, destroyed = 0;
    static inline bool refuse_close = false;

protected:
    void form_load() override { ++loads; }
    // Returning false cancels the close, so the form stays loaded and visible.
    bool query_unload(CloseReason) override { return !refuse_close; }
    void form_unload(CloseReason) override { ++unload_handlers; }
};

// A second window, to see that ending the program skips its close handler.
class other : public Form<other> {
public:
    static constexpr const char* form_name = "other";
    static inline int unload_handlers = 0;

protected:
    void form_unload(CloseReason) override { ++unload_handlers; }
};

} // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void init() {
        probe::loads = probe::unload_handlers = probe::destroyed = 0;
        probe::refuse_close = false;
        other::unload_handlers = 0;
    }
    void cleanup() {
        // Unloading here keeps a window from one test out of the next, whose checks expect
        // loaded() to start false.
        if (probe::loaded()) probe::get().unload();
        if (other::loaded()) other::get().unload();
        // Destruction is deferred; flushing runs the pending destructors so destroyed counts them.
        test_support::flush_deleted_windows();
    }

    void loads_once_and_shows_the_same_window() {
        test_support::Doubles doubles;
        QVERIFY(!probe::loaded());
        probe& a = probe::show_it();
        a.first->setText(QStringLiteral("12"));
        probe& b = probe::show_it();
        QCOMPARE(&a, &b);
        QCOMPARE(probe::loads, 1);
        QVERIFY(b.isVisible());
        QCOMPARE(b.first->text(), QStringLiteral("12"));
    }

    void unload_destroys_and_next_use_loads_afresh() {
        test_support::Doubles doubles;
        probe::show_it().first->setText(QStringLiteral("12"));
        QVERIFY(probe::get().unload());
        QVERIFY(!probe::loaded());
        // Until this flush the destructor has not run, so destroyed would still read 0.
        test_support::flush_deleted_windows();
        QCOMPARE(probe::destroyed, 1);
        QCOMPARE(probe::unload_handlers, 1);
        probe& again = probe::show_it();
        QCOMPARE(probe::loads, 2);
        // The box is empty again, so the fresh instance was built anew rather than reused.
        QCOMPARE(again.first->text(), QString());
    }

    void close_request_may_be_cancelled() {
        test_support::Doubles doubles;
        probe::show_it();
        probe::refuse_close = true;
        QVERIFY(!probe::get().close());
        QVERIFY(probe::loaded());
        QVERIFY(probe::get().isVisible());
        probe::refuse_close = false;
        probe::get().close();
        QVERIFY(!probe::loaded());
        QCOMPARE(probe::unload_handlers, 1);
    }

    void program_end_skips_other_close_handlers() {
        test_support::Doubles doubles;
        probe::show_it();
        other::show_it();
        // From here on, close skips form_unload on both forms; the double records a single end
        // request.
        common::platform::end_program();
        probe::get().close();
        other::get().close();
        QVERIFY(!probe::loaded());
        QVERIFY(!other::loaded());
        QCOMPARE(probe::unload_handlers, 0);
        QCOMPARE(other::unload_handlers, 0);
        QCOMPARE(doubles.end.calls, 1);
    }

    void enter_moves_along_the_chain() {
        test_support::Doubles doubles;
        probe& p = probe::show_it();
        // Key clicks only move focus as expected once the window is active.
        QVERIFY(test_support::wait_until_active(&p));
        p.first->setFocus();
        QTest::keyClick(p.first, Qt::Key_A);
        QCOMPARE(p.first->text(), QStringLiteral("a"));
        QVERIFY(p.first->hasFocus());
        QTest::keyClick(p.first, Qt::Key_Return);
        QVERIFY(p.second->hasFocus());
        QSignalSpy clicks(p.button, &QPushButton::clicked);
        QTest::keyClick(p.second, Qt::Key_Enter);
        QVERIFY(p.button->hasFocus());
        // Enter in a box only moves the focus; a second Enter, on the focused button, presses it once.
        QCOMPARE(clicks.count(), 0);
        QTest::keyClick(p.button, Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(p.button->hasFocus());
        QTest::keyClick(p.button, Qt::Key_Enter);
        QCOMPARE(clicks.count(), 2);
    }

    void controls_carry_their_names_and_twips_geometry() {
        test_support::Doubles doubles;
        probe& p = probe::get();
        QCOMPARE(p.findChild<QLineEdit*>(QStringLiteral("Text2")), p.second);
        // Twips divided by 15: 120/15=8, 480/15=32, 1200/15=80, 285/15=19.
        QCOMPARE(p.second->geometry(), QRect(8, 32, 80, 19));
        // With neither flag set, Enter in a text box cannot press the button by itself.
        QVERIFY(!p.button->autoDefault());
        QVERIFY(!p.button->isDefault());
        // A client size of 3000x1500 twips gives 200x100 pixels at the same 15 twips per pixel.
        QCOMPARE(p.size(), QSize(200, 100));
    }
};

QTEST_MAIN(TestForms)
#include "test_forms.moc"
