#include "common/ui/calculator_table.h"
#include "tests/support/doubles.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

using namespace common::ui;

namespace {

struct probe_entry {
    QString length;
    QString per_box;
};

struct probe_display {
    std::optional<QString> total;
    const char* focus = nullptr;
};

// A calculator with two pairs of options in one titled frame, a pair that Tab passes by, a check box, a box that Clear
// leaves alone under a label of its own name, a title box nothing types in, and a step whose focus the test sets.
class probe_calculator : public Form<probe_calculator, TableCalculator<probe_entry, probe_display>> {
public:
    static constexpr const char* form_name = "probe_calculator";
    probe_calculator() {
        calculator_design d;
        d.caption = QStringLiteral("Probe");
        d.client_width = 6000;
        d.client_height = 3000;
        d.calculate = {"Command1", {4700, 120, 1200, 375}};
        d.panel = {"Picture1", {3300, 900, 2600, 2000}};
        d.clear = {"Command4", {60, 1600, 615, 300}};
        d.exit = {"Command3", {1900, 1600, 615, 300}};
        build(d, {.inputs = {{"text1",
                              QStringLiteral("Length"),
                              {{90, 165, 1200, 255}, {1300, 120, 700, 285}},
                              &probe_entry::length},
                             {"text2",
                              QStringLiteral("Per box"),
                              {{90, 525, 1200, 255}, {1300, 480, 700, 285}},
                              &probe_entry::per_box,
                              "Label_per_box",
                              true}},
                  .outputs = {{"text3",
                               QStringLiteral("Total"),
                               {{60, 165, 1200, 255}, {1300, 120, 900, 285}},
                               &probe_display::total}},
                  .groups = {{.name = "Frame1", .place = {90, 1200, 3000, 1200}, .caption = QStringLiteral("Sizes")}},
                  .choices = {{.name = "Option1",
                               .caption = QStringLiteral("#12"),
                               .place = {120, 300, 900, 285},
                               .group = "Frame1",
                               .checked = true,
                               .set = "first_pair",
                               .clicked = [this] { ++first_option_clicks; }},
                              {.name = "Option2",
                               .caption = QStringLiteral("#14"),
                               .place = {120, 660, 900, 285},
                               .group = "Frame1",
                               .set = "first_pair"},
                              {.name = "Option3",
                               .caption = QStringLiteral("#12"),
                               .place = {1500, 300, 900, 285},
                               .group = "Frame1",
                               .checked = true,
                               .set = "second_pair"},
                              {.name = "Option4",
                               .caption = QStringLiteral("#14"),
                               .place = {1500, 660, 900, 285},
                               .group = "Frame1",
                               .set = "second_pair"},
                              {.name = "Option5",
                               .caption = QStringLiteral("Rough"),
                               .place = {90, 2500, 900, 285},
                               .checked = true,
                               .tab_stop = false,
                               .set = "third_pair"},
                              {.name = "Option6",
                               .caption = QStringLiteral("Smooth"),
                               .place = {1100, 2500, 900, 285},
                               .tab_stop = false,
                               .set = "third_pair"},
                              {.name = "Check1",
                               .caption = QStringLiteral("Bevel"),
                               .place = {90, 900, 1200, 285},
                               .changed = [this](bool on) { check_changes.push_back(on); },
                               .check_box = true}},
                  .texts = {{.name = "Text9",
                             .place = {2100, 120, 1200, 285},
                             .text = QStringLiteral("Rebar"),
                             .read_only = true}},
                  .focus = &probe_display::focus});
    }
    probe_display next;
    probe_entry last_entry;
    int first_option_clicks = 0;
    std::vector<bool> check_changes;
    using TableCalculator::show_box;

protected:
    void calculate() override {
        last_entry = entry();
        show(next);
    }
};

} // namespace

class TestCalculatorFrame : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        if (probe_calculator::loaded()) probe_calculator::get().unload();
        test_support::flush_deleted_windows();
    }

    void a_titled_frame_holds_two_option_sets_of_its_own() {
        test_support::Doubles doubles;
        probe_calculator& w = probe_calculator::show_it();
        auto* frame = w.findChild<QGroupBox*>(QStringLiteral("Frame1"));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("Sizes"));
        QCOMPARE(frame->geometry(), QRect(6, 80, 200, 80));
        QCOMPARE(w.choice("Option4")->parentWidget(), frame);
        QVERIFY(w.chosen("Option1") && w.chosen("Option3"));

        QTest::mouseClick(w.choice("Option2"), Qt::LeftButton);
        QVERIFY(w.chosen("Option2") && !w.chosen("Option1") && w.chosen("Option3"));
        QTest::mouseClick(w.choice("Option4"), Qt::LeftButton);
        QVERIFY(w.chosen("Option2") && w.chosen("Option4") && !w.chosen("Option3"));
    }

    // Tab, and Shift+Tab the other way, meet an option set at its chosen option where that is shown and enabled,
    // otherwise at its options that are Tab stops by design; a set none of whose options is one by design is passed
    // by, also once one of them was clicked. `chosen` is chosen as a load or a step does, `clicked` by the mouse.
    void tab_meets_an_option_set_at_its_chosen_option_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QString>("disabled");
        QTest::addColumn<QStringList>("met"); // by Tab, from the second box round to it
        const auto row = [](const char* name, const char* chosen, const char* clicked, const char* hidden,
                            const char* disabled, const char* first_met) {
            QTest::newRow(name) << QString::fromLatin1(chosen) << QString::fromLatin1(clicked)
                                << QString::fromLatin1(hidden) << QString::fromLatin1(disabled)
                                << QStringList{QString::fromLatin1(first_met), QStringLiteral("Option3")};
        };
        row("as loaded", "", "", "", "", "Option1");
        row("the second chosen", "Option2", "", "", "", "Option2");
        row("the chosen one hidden", "", "", "Option1", "", "Option2");
        row("the chosen one disabled", "", "", "", "Option1", "Option2");
        row("the set without Tab stops clicked", "", "Option6", "", "", "Option1");
    }
    void tab_meets_an_option_set_at_its_chosen_option() {
        QFETCH(QString, chosen);
        QFETCH(QString, clicked);
        QFETCH(QString, hidden);
        QFETCH(QString, disabled);
        QFETCH(QStringList, met);
        test_support::Doubles doubles;
        probe_calculator& w = probe_calculator::show_it();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (!chosen.isEmpty()) w.choice(chosen.toLatin1().constData())->setChecked(true);
        if (!clicked.isEmpty()) QTest::mouseClick(w.choice(clicked.toLatin1().constData()), Qt::LeftButton);
        if (!hidden.isEmpty()) w.choice(hidden.toLatin1().constData())->hide();
        if (!disabled.isEmpty()) w.choice(disabled.toLatin1().constData())->setEnabled(false);
        QLineEdit* start = w.box("text2");
        for (const bool forward : {true, false}) {
            start->setFocus(Qt::MouseFocusReason);
            QStringList options;
            for (int k = 0; k < 30; ++k) {
                QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                forward ? Qt::NoModifier : Qt::ShiftModifier);
                if (QApplication::focusWidget() == start) break;
                if (auto* option = qobject_cast<QRadioButton*>(QApplication::focusWidget()))
                    options << option->objectName();
            }
            QCOMPARE(QApplication::focusWidget(), start);
            if (!forward) std::reverse(options.begin(), options.end());
            QCOMPARE(options, met);
        }
    }

    void a_click_handler_runs_on_every_click() {
        test_support::Doubles doubles;
        probe_calculator& w = probe_calculator::show_it();
        QTest::mouseClick(w.choice("Option1"), Qt::LeftButton);
        QTest::mouseClick(w.choice("Option1"), Qt::LeftButton);
        QCOMPARE(w.first_option_clicks, 2);
        QTest::mouseClick(w.choice("Option2"), Qt::LeftButton);
        QCOMPARE(w.first_option_clicks, 2);
    }

    // The toolkit clicks the option an arrow key moves to from the chosen one: the frame must not click it again.
    void an_arrow_key_clicks_the_option_it_chooses_once() {
        test_support::Doubles doubles;
        probe_calculator& w = probe_calculator::show_it();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.choice("Option2"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.choice("Option2"));
        QTest::keyClick(w.choice("Option2"), Qt::Key_Up);
        QVERIFY(w.chosen("Option1"));
        QCOMPARE(w.first_option_clicks, 1);
    }

    void a_check_box_tells_both_ticking_and_clearing() {
        test_support::Doubles doubles;
        probe_calculator& w = probe_calculator::show_it();
        QVERIFY(!w.chosen("Check1"));
        QTest::mouseClick(w.choice("Check1"), Qt::LeftButton);
        QVERIFY(w.chosen("Check1"));
        QTest::mouseClick(w.choice("Check1"), Qt::LeftButton);
        QVERIFY(!w.chosen("Check1"));
        QCOMPARE(w.check_changes, (std::vector<bool>{true, false}));
        QVERIFY(w.chosen("Option1") && w.chosen("Option3")); // the check box stands outside every option set
    }

    void a_read_only_text_takes_neither_typing_nor_focus() {
        test_support::Doubles doubles;
        probe_calculator& w = probe_calculator::show_it();
        QLineEdit* title = w.box("Text9");
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Rebar"));
        QVERIFY(title->isReadOnly());
        QCOMPARE(title->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(w.button("Command4"), Qt::LeftButton);
        QCOMPARE(title->text(), QStringLiteral("Rebar"));
    }

    void clear_leaves_a_kept_input_that_the_entry_still_reads() {
        test_support::Doubles doubles;
        probe_calculator& w = probe_calculator::show_it();
        w.box("text1")->setText(QStringLiteral("12"));
        w.box("text2")->setText(QStringLiteral("20"));
        w.box("text3")->setText(QStringLiteral("7"));
        QTest::mouseClick(w.button("Command4"), Qt::LeftButton);
        QCOMPARE(w.box("text1")->text(), QStringLiteral(" "));
        QCOMPARE(w.box("text3")->text(), QStringLiteral(" "));
        QCOMPARE(w.box("text2")->text(), QStringLiteral("20"));
        QTest::mouseClick(w.button("Command1"), Qt::LeftButton);
        QCOMPARE(w.last_entry.per_box, QStringLiteral("20"));
    }

    void a_label_carries_the_name_its_row_gives() {
        test_support::Doubles doubles;
        probe_calculator& w = probe_calculator::show_it();
        QLabel* label = w.label("Label_per_box");
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Per box"));
        // Asked through the frame, a name the window lacks stops the program; the test looks for itself.
        QVERIFY(!w.findChild<QLabel*>(QStringLiteral("label_text2")));
        QVERIFY(w.label("label_text1"));
        w.show_box("text2", false);
        QVERIFY(!label->isVisible());
        QVERIFY(!w.box("text2")->isVisible());
    }

    void a_step_sends_the_focus_where_its_display_says() {
        test_support::Doubles doubles;
        probe_calculator& w = probe_calculator::show_it();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.box("text1")->setFocus();
        w.next = {.total = QStringLiteral("12"), .focus = "text2"};
        w.button("Command1")->click();
        QCOMPARE(w.box("text3")->text(), QStringLiteral("12"));
        QVERIFY(w.box("text2")->hasFocus());
        w.next = {.total = QStringLiteral("13")};
        w.box("text1")->setFocus();
        w.button("Command1")->click();
        QCOMPARE(w.box("text3")->text(), QStringLiteral("13"));
        QVERIFY(w.box("text1")->hasFocus());
    }
};

QTEST_MAIN(TestCalculatorFrame)
#include "test_calculator_frame.moc"
