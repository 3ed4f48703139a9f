#include "common/numbers.h"
#include "common/ui/calculator_table.h"
#include "common/ui/keyboard.h"
#include "tests/support/controls.h"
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

// The frame's buttons and panel, as both probes have them.
calculator_design probe_design(const QString& caption, int client_height) {
    calculator_design d;
    d.caption = caption;
    d.client_width = 6000;
    d.client_height = client_height;
    d.calculate = {"Command1", {4700, 120, 1200, 375}};
    d.panel = {"Picture1", {3300, 900, 2600, 2000}};
    d.clear = {"Command4", {60, 1600, 615, 300}};
    d.exit = {"Command3", {1900, 1600, 615, 300}};
    return d;
}

// A calculator with two pairs of options in one titled frame, a pair that Tab passes by, a check box, a box that Clear
// leaves alone under a label of its own name, a title box nothing types in, and a step whose focus the test sets.
class probe_calculator : public Form<probe_calculator, TableCalculator<probe_entry, probe_display>> {
public:
    static constexpr const char* form_name = "probe_calculator";
    probe_calculator() {
        const calculator_design d = probe_design(QStringLiteral("Probe"), 3000);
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

// A calculator whose options the program chooses as well as the user: a column of three with none chosen, each
// counting its clicks; a pair that Clear chooses back; a mode pair whose second option chooses in that pair; and a
// pair whose chosen option stands in a picture box of its own.
class probe_options : public Form<probe_options, TableCalculator<probe_entry, probe_display>> {
public:
    static constexpr const char* form_name = "probe_options";
    probe_options() {
        const auto counted = [this](const char* name) { return [this, name] { clicks << QString::fromLatin1(name); }; };
        const calculator_design d = probe_design(QStringLiteral("Options"), 3600);
        build(d, {.inputs = {{"text1",
                              QStringLiteral("Length"),
                              {{90, 165, 1200, 255}, {1300, 120, 700, 285}},
                              &probe_entry::length}},
                  .groups = {{.name = "Frame1", .place = {90, 600, 1500, 1400}, .caption = QStringLiteral("Column")},
                             {.name = "Frame2", .place = {1700, 2100, 1400, 500}}},
                  .choices = {{.name = "Option1",
                               .caption = QStringLiteral("Top"),
                               .place = {120, 240, 1200, 285},
                               .group = "Frame1",
                               .clicked = counted("Option1")},
                              {.name = "Option2",
                               .caption = QStringLiteral("Middle"),
                               .place = {120, 600, 1200, 285},
                               .group = "Frame1",
                               .clicked = counted("Option2")},
                              {.name = "Option3",
                               .caption = QStringLiteral("Bottom"),
                               .place = {120, 960, 1200, 285},
                               .group = "Frame1",
                               .clicked = counted("Option3")},
                              {.name = "Option4",
                               .caption = QStringLiteral("Plain"),
                               .place = {90, 2300, 700, 285},
                               .checked = true,
                               .set = "kind"},
                              {.name = "Option5",
                               .caption = QStringLiteral("Fancy"),
                               .place = {850, 2300, 700, 285},
                               .set = "kind"},
                              {.name = "Option6",
                               .caption = QStringLiteral("One"),
                               .place = {1700, 600, 1200, 285},
                               .checked = true,
                               .set = "mode"},
                              {.name = "Option7",
                               .caption = QStringLiteral("Two"),
                               .place = {1700, 960, 1200, 285},
                               .changed = [this](bool) { choice("Option5")->setChecked(true); },
                               .set = "mode"},
                              {.name = "Option8",
                               .caption = QStringLiteral("Inside"),
                               .place = {60, 60, 1200, 285},
                               .group = "Frame2",
                               .checked = true,
                               .set = "split"},
                              {.name = "Option9",
                               .caption = QStringLiteral("Outside"),
                               .place = {1700, 2800, 1200, 285},
                               .set = "split"}},
                  .focus = &probe_display::focus});
    }
    QStringList clicks; // the options clicked, a name a click

protected:
    void calculate() override {}
    void on_clear() override { choice("Option4")->setChecked(true); }
};

} // namespace

// The unit costs of the price probe: the one its box shows and the one its step stores the box into.
double shown_rate = 0;
double other_rate = 0;

struct rate_entry {
    QString rate;
};

// A calculator whose one price box shows `shown_rate`, and whose step stores what the box holds into the unit cost
// its mode names, as a window does whose box shows one size's price while another size is chosen.
class price_probe : public Form<price_probe, TableCalculator<rate_entry, probe_display>> {
public:
    static constexpr const char* form_name = "price_probe";
    price_probe() {
        price_binding shown{[] { return shown_rate; }, [](double v) { return v; }, [](double v) { shown_rate = v; }};
        build(probe_design(QStringLiteral("Price probe"), 3000),
              {.prices = {{"text5",
                           QStringLiteral("Rate"),
                           {{90, 165, 1200, 255}, {1300, 120, 900, 285}},
                           &rate_entry::rate,
                           shown,
                           false}}});
    }
    bool stores_into_shown = true;

protected:
    void calculate() override { (stores_into_shown ? shown_rate : other_rate) = common::leading_number(entry().rate); }
};

class TestCalculatorFrame : public QObject {
    Q_OBJECT
private slots:
    // The probes' two rates are this test's records: a change to either is shown in the open windows.
    void initTestCase() {
        common::ui::FormBase::watch_program_records([] {
            return common::records_changed(
                [shown = shown_rate, other = other_rate] { return shown != shown_rate || other != other_rate; });
        });
    }
    void cleanupTestCase() { common::ui::FormBase::watch_program_records({}); }

    void cleanup() {
        if (probe_calculator::loaded()) probe_calculator::get().unload();
        if (probe_options::loaded()) probe_options::get().unload();
        if (price_probe::loaded()) price_probe::get().unload();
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
        QVERIFY(test_support::wait_until_active(&w));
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

    // Tab meets an option set at the option the program chose since the last Tab (a step, Clear, a mode), and not
    // at one hidden with its picture box or one that takes no focus. `clicked` is clicked before that Tab; `watched` is
    // the set looked at.
    void tab_meets_what_the_program_chose_since_the_last_tab_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("since");
        QTest::addColumn<QStringList>("watched");
        QTest::addColumn<QStringList>("met"); // of the watched, by Tab from the box round to it
        const QStringList kind{QStringLiteral("Option4"), QStringLiteral("Option5")};
        const QStringList split{QStringLiteral("Option8"), QStringLiteral("Option9")};
        QTest::newRow("nothing since") << ""
                                       << "" << kind << QStringList{QStringLiteral("Option4")};
        QTest::newRow("a step chose") << ""
                                      << "choose Option5" << kind << QStringList{QStringLiteral("Option5")};
        QTest::newRow("Clear chose back") << "Option5"
                                          << "Clear" << kind << QStringList{QStringLiteral("Option4")};
        QTest::newRow("a mode chose") << ""
                                      << "Option7" << kind << QStringList{QStringLiteral("Option5")};
        QTest::newRow("a step chose one that takes no focus")
            << ""
            << "no focus for Option5, choose it" << kind << QStringList{QStringLiteral("Option4")};
        QTest::newRow("as loaded, in a picture box") << ""
                                                     << "" << split << QStringList{QStringLiteral("Option8")};
        QTest::newRow("the chosen one's picture box hidden")
            << ""
            << "hide Frame2" << split << QStringList{QStringLiteral("Option9")};
    }
    void tab_meets_what_the_program_chose_since_the_last_tab() {
        QFETCH(QString, clicked);
        QFETCH(QString, since);
        QFETCH(QStringList, watched);
        QFETCH(QStringList, met);
        test_support::Doubles doubles;
        probe_options& w = probe_options::show_it();
        QVERIFY(test_support::wait_until_active(&w));
        if (!clicked.isEmpty()) QTest::mouseClick(w.choice(clicked.toLatin1().constData()), Qt::LeftButton);
        QLineEdit* start = w.box("text1");
        start->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(start, Qt::Key_Tab);
        if (since == QLatin1String("choose Option5")) w.choice("Option5")->setChecked(true);
        if (since == QLatin1String("Clear")) QTest::mouseClick(w.button("Command4"), Qt::LeftButton);
        if (since == QLatin1String("Option7")) QTest::mouseClick(w.choice("Option7"), Qt::LeftButton);
        if (since == QLatin1String("hide Frame2")) w.control("Frame2")->hide();
        if (since == QLatin1String("no focus for Option5, choose it")) {
            no_focus(w.choice("Option5"));
            w.choice("Option5")->setChecked(true);
        }
        for (const bool forward : {true, false}) {
            start->setFocus(Qt::MouseFocusReason);
            QStringList options;
            for (int k = 0; k < 40; ++k) {
                QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                forward ? Qt::NoModifier : Qt::ShiftModifier);
                if (QApplication::focusWidget() == start) break;
                if (const QWidget* at = QApplication::focusWidget(); at && watched.contains(at->objectName()))
                    options << at->objectName();
            }
            QCOMPARE(QApplication::focusWidget(), start);
            QCOMPARE(options, met);
        }
    }

    // In a column of options with none chosen, an arrow key that moves to another chooses it as one click on it
    // does, its handler running once; one that moves nowhere chooses nothing and clicks nothing.
    void an_arrow_key_where_none_is_chosen_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("chosen"); // and clicked once; none: nothing chosen or clicked
        QTest::addColumn<QString>("focus");
        QTest::newRow("Down from the top") << "Option1" << int(Qt::Key_Down) << "Option2"
                                           << "Option2";
        QTest::newRow("Down from the middle") << "Option2" << int(Qt::Key_Down) << "Option3"
                                              << "Option3";
        QTest::newRow("Up from the bottom") << "Option3" << int(Qt::Key_Up) << "Option2"
                                            << "Option2";
        QTest::newRow("Up from the top") << "Option1" << int(Qt::Key_Up) << ""
                                         << "Option1";
        QTest::newRow("Down from the bottom") << "Option3" << int(Qt::Key_Down) << ""
                                              << "Option3";
        QTest::newRow("Right, none beside") << "Option2" << int(Qt::Key_Right) << ""
                                            << "Option2";
    }
    void an_arrow_key_where_none_is_chosen() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, chosen);
        QFETCH(QString, focus);
        test_support::Doubles doubles;
        probe_options& w = probe_options::show_it();
        QVERIFY(test_support::wait_until_active(&w));
        QAbstractButton* start = w.choice(from.toLatin1().constData());
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QStringList now_chosen;
        for (const char* name : {"Option1", "Option2", "Option3"})
            if (w.chosen(name)) now_chosen << QString::fromLatin1(name);
        QCOMPARE(now_chosen, chosen.isEmpty() ? QStringList() : QStringList{chosen});
        QCOMPARE(w.clicks, now_chosen);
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
        QVERIFY(test_support::wait_until_active(&w));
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

    // A typed price that a step stored into the unit cost its box shows counts as untouched from then on, so a
    // price stored later elsewhere shows as the user comes back; one the step stored into another unit cost stays
    // as typed, even where it equals the shown one.
    void a_typed_price_follows_the_table_once_its_step_stored_it_data() {
        QTest::addColumn<bool>("into_shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after_return");
        QTest::newRow("stored into the unit cost it shows") << true << "3"
                                                            << ".75";
        // "2" is the shown unit cost's own value, yet the step did not store it there.
        QTest::newRow("stored into another unit cost") << false << "2"
                                                       << "2";
    }
    void a_typed_price_follows_the_table_once_its_step_stored_it() {
        QFETCH(bool, into_shown);
        QFETCH(QString, typed);
        QFETCH(QString, after_return);
        test_support::Doubles doubles;
        shown_rate = 2;
        other_rate = 0;
        probe_calculator& elsewhere = probe_calculator::show_it();
        price_probe& w = price_probe::show_it();
        w.stores_into_shown = into_shown;
        QVERIFY(test_support::activate_window(&w));
        QCOMPARE(w.box("text5")->text(), QStringLiteral("2.00"));
        test_support::type_over_selected(w.box("text5"), typed);
        w.button("Command1")->click();
        QCOMPARE(into_shown ? shown_rate : other_rate, typed.toDouble());
        QVERIFY(test_support::activate_window(&elsewhere));
        shown_rate = 0.75;
        QVERIFY(test_support::activate_window(&w));
        QCOMPARE(w.box("text5")->text(), after_return);
    }

    void a_step_sends_the_focus_where_its_display_says() {
        test_support::Doubles doubles;
        probe_calculator& w = probe_calculator::show_it();
        QVERIFY(test_support::wait_until_active(&w));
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
