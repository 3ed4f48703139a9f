#pragma once

#include "tests/support/calculator_controls.h"
#include "tests/support/program_fixture.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <variant>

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
};

// Rows of an Enter-chain table (window, from, to), one per link, named "<window> <from>".
template <typename Links> void add_enter_links(const char* window, const Links& links) {
    for (const auto& link : links)
        QTest::addRow("%s %s", window, link[0]) << window << link[0] << link[1];
}

void type_boxes(CalculatorFrame& w, const Boxes& boxes);
void click_all(CalculatorFrame& w, const QStringList& controls);
void choose_all(CalculatorFrame& w, const QStringList& options);
// The controls Tab reaches, from text1 round to the last one.
QStringList tab_sequence(CalculatorFrame& w);

// Opens from its trade button with its caption and size (fixed unless `sizable`); a second opening brings the
// same window forward and runs no load.
void check_opens_from_the_main_window(ProgramFixture& fx, const QString& window, const QString& button,
                                      const QString& item, const QString& caption, QSize size, bool sizable = false);
// A window opened again after a close starts from its load: empty boxes, prices from the table (where it has a
// price box), boxes shown as the layout has them.
void check_reopening_loads_afresh(ProgramFixture& fx, const QString& window, const QString& price_box,
                                  const table_price& price, const window_extras& x = {});
// A price shows through "#,###,###.00", is no tab stop, and reads back whole when Calculate stores it.
void check_price_box(ProgramFixture& fx, const QString& window, const QString& box, const table_price& price,
                     double value, const QString& shown, const window_extras& x = {});
void check_calculate_on_an_empty_window(ProgramFixture& fx, const QString& window, const record_number& flag,
                                        const window_extras& x = {});
// Enter moves the focus along the chain and does nothing else: no box changes, nothing is calculated.
void check_enter_link(ProgramFixture& fx, const QString& window, const QString& from, const QString& to);
// Enter on "&Calculate" presses it, as Space does; the focus then stays or passes on.
void check_enter_on_calculate(ProgramFixture& fx, const QString& window, const QString& to,
                              const window_extras& x = {});
void check_tab_order(ProgramFixture& fx, const QString& window, const QStringList& order);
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
