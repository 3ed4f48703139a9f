#pragma once

#include "tests/support/calculator_controls.h"
#include "tests/support/program_fixture.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <optional>
#include <utility>
#include <vector>

// The rules every calculator window of either program shares, as checks that each folder's table of windows runs
// row by row. Each check runs on the case's fresh program and reaches it through its description.
namespace calc_test {

using Boxes = QList<QPair<QString, QString>>;
using test_support::ProgramFixture;
using test_support::record_number;
using test_support::table_price;
using Prices = QList<table_price>;
using CostFields = QList<record_number>;

// What a window needs of the checks beyond its row; nothing for most.
struct window_extras {
    Boxes calm = {};                 // typed first, so that Calculate runs without a message
    QStringList hidden_at_load = {}; // boxes a fresh window does not show
    Boxes cleared = {};              // boxes Clear leaves with other than one blank
    QString empty_message = {};      // what Calculate tells on an empty window
    QStringList clicks = {};         // controls clicked before typing (a mode, a section)
    // Reopening compares the window with the first one as it opened (the same boxes shown, Calculate enabled)
    // in place of hidden_at_load.
    bool as_first_opened = false;
    QStringList not_cleared = {}; // boxes Clear leaves alone, outside its comparison
    // Where the empty-window message puts the focus; with it the message is a refusal (critical, OK alone,
    // untitled) and Calculate holds the focus before.
    QString empty_focus = {};
    QStringList chosen = {}; // option buttons and check boxes chosen by their mark, after the clicks
    Boxes added = {};        // typed before "&Add to" in place of a longer text1
    QString calculate = QString::fromLatin1(calculate_button); // the "&Calculate" the mode shows
    // Unit costs set before the window opens, for a window without price boxes.
    QList<QPair<table_price, double>> unit_costs = {};
    // What text1 shows when the window opens again (a dimension it offers from the last one typed).
    QString reopened_text1 = {};
    // Where Clear leaves the focus (a window whose Clear moves none keeps it on the button clicked).
    QString clear_focus = QStringLiteral("text1");
    // The first input box, "Clea&r", "&Exit", "&Add to" and the error trap's message of a window that names or words
    // them otherwise (an empty add_to: the window has none).
    QString first_box = QStringLiteral("text1");
    QString clear = QString::fromLatin1(clear_button);
    QString exit = QString::fromLatin1(exit_button);
    QString add_to = QString::fromLatin1(add_to_button);
    QString trap_message = QStringLiteral("Some important fields are blank, cannot calculate.");
    // The window's "&Calculate" as it opens, where it is not Command1.
    QString first_calculate = QString::fromLatin1(calculate_button);
};

using Links = std::vector<std::pair<QString, QString>>; // Enter from a control to the next

// A price shown in its box: the price stored, what the box shows.
struct price_example {
    QString row = {}; // the example's name
    QString box = {};
    table_price price = {};
    double value = 0;
    QString shown = {};
    // A box that only shows its price: nothing the window does stores it.
    bool display_only = false;
};

// A worked case of the agreement between a calculator and the recomputation.
struct agreement_case {
    QString row = {};
    Boxes boxes = {};
    bool add_to = false;
    CostFields costs = {};
    QStringList clicks = {};
    QStringList chosen = {};
    Boxes added = {}; // typed before "&Add to" in place of a longer text1
};

// One calculator window as the shared checks know it: every frame check's rows are made from these.
struct calculator_window {
    QString name = {};
    // The trade button and menu item that open it, and what it then is.
    QString button = {};
    QString item = {};
    QString caption = {};
    QSize size = {};
    bool sizable = false;
    // A price box the reopened window fills from its unit cost (none: the window has no price box, the unit cost
    // is still changed).
    QString reopened_price_box = {};
    table_price reopened_price = {};
    record_number included = {}; // its include flag, which Calculate sets
    Links enter_chain = {};
    QString after_enter_on_calculate = {}; // where the focus goes after Enter on "&Calculate"; empty: not checked
    QStringList tab_order = {};
    QStringList price_boxes = {};
    Prices stored_on_exit = {}; // the unit costs Exit stores from the price boxes
    Prices kept_on_exit = {};   // those it leaves (stored by Calculate, or not at all)
    window_extras extras = {};
    // Where reopening needs other than `extras` (a mode to leave, boxes hidden at load).
    std::optional<window_extras> reopening = {};
    std::vector<price_example> price_examples = {};
    std::vector<agreement_case> agreements = {};
};

// The links of a chain of controls each Enter leads to the next.
Links chain(const QStringList& controls);
inline Links operator+(Links a, const Links& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The frame checks over a table of windows; a folder's test class derives it and adds what is its own.
class CalculatorFrameChecks : public test_support::ProgramTestCase {
    Q_OBJECT
public:
    CalculatorFrameChecks(const test_support::program_description& program,
                          const std::vector<calculator_window>& windows)
        : ProgramTestCase(program), windows_(windows) {}

protected:
    const calculator_window& window(const QString& name) const;
    const std::vector<calculator_window>& windows() const { return windows_; }

private slots:
    // A second opening brings the same window forward and runs no load.
    void opens_from_the_main_window_data();
    void opens_from_the_main_window();
    void reopening_loads_afresh_data();
    void reopening_loads_afresh();
    // A price shown with a grouping comma reads back whole when the window stores it.
    void price_boxes_data();
    void price_boxes();
    // A blank box reads as 0: the window computes, or refuses where a 0 there is not allowed (and then puts the
    // focus into that box), but sets its include flag either way.
    void calculate_on_an_empty_window_data();
    void calculate_on_an_empty_window();
    void enter_chain_data();
    void enter_chain();
    // Enter on "&Calculate" presses it, as Space does; some windows then pass the focus on to "&Exit". Only the
    // windows that name where the focus goes are tried.
    void enter_on_calculate_data();
    void enter_on_calculate();
    void tab_order_data();
    void tab_order();
    // What the frame does alike in every calculator: no button clicks on Enter by itself, Clear blanks the boxes,
    // the error trap answers an unreadable number, and Exit stores the price boxes it stands for (all of them or,
    // where one does not fit, none).
    void frame_rules_data();
    void frame_rules();
    // The calculator and the recomputation give the same costs for the same quantities and prices.
    void calculator_and_recomputation_agree_data();
    void calculator_and_recomputation_agree();

private:
    const std::vector<calculator_window>& windows_;
};

void type_boxes(CalculatorFrame& w, const Boxes& boxes);
void click_all(CalculatorFrame& w, const QStringList& controls);
void choose_all(CalculatorFrame& w, const QStringList& options);
// The controls Tab reaches, from the first box round to the last one.
QStringList tab_sequence(CalculatorFrame& w, const QString& first_box = QStringLiteral("text1"));

// Opens from its trade button with its caption and size (fixed unless `sizable`); a second opening brings the
// same window forward and runs no load.
void check_opens_from_the_main_window(ProgramFixture& fx, const QString& window, const QString& button,
                                      const QString& item, const QString& caption, QSize size, bool sizable = false,
                                      const QString& first_box = QStringLiteral("text1"));
// A window opened again after a close starts from its load: empty boxes, prices from the table (where it has a
// price box), boxes shown as the layout has them.
void check_reopening_loads_afresh(ProgramFixture& fx, const QString& window, const QString& price_box,
                                  const table_price& price, const window_extras& x = {});
// A price shows through "#,###,###.00", is no tab stop, and reads back whole when Calculate stores it.
void check_price_box(ProgramFixture& fx, const QString& window, const QString& box, const table_price& price,
                     double value, const QString& shown, const window_extras& x = {}, bool display_only = false);
void check_calculate_on_an_empty_window(ProgramFixture& fx, const QString& window, const record_number& flag,
                                        const window_extras& x = {});
// Enter moves the focus along the chain and does nothing else: no box changes, nothing is calculated.
void check_enter_link(ProgramFixture& fx, const QString& window, const QString& from, const QString& to);
// Enter on "&Calculate" presses it, as Space does; the focus then stays or passes on.
void check_enter_on_calculate(ProgramFixture& fx, const QString& window, const QString& to,
                              const window_extras& x = {});
void check_tab_order(ProgramFixture& fx, const QString& window, const QStringList& order,
                     const QString& first_box = QStringLiteral("text1"));
// No button clicks on Enter by itself, Clear blanks the boxes, the error trap answers an unreadable number, and
// Exit stores the price boxes it stands for (all of them or, where one does not fit, none).
void check_frame_rules(ProgramFixture& fx, const QString& window, const Prices& stored_on_exit,
                       const Prices& kept_on_exit, const QStringList& price_boxes, const window_extras& x = {});
// The calculator and the recomputation give the same costs for the same quantities and prices.
void check_agreement(ProgramFixture& fx, const QString& window, const Boxes& boxes, bool add_to,
                     const CostFields& costs, const window_extras& x = {});

} // namespace calc_test

Q_DECLARE_METATYPE(test_support::table_price)
Q_DECLARE_METATYPE(test_support::record_number)
Q_DECLARE_METATYPE(calc_test::Prices)
Q_DECLARE_METATYPE(calc_test::Boxes)
Q_DECLARE_METATYPE(calc_test::CostFields)
