/*
 * Builds the calculator window: a right-aligned label as the display over a grid of buttons laid
 * out in twips, each button passing its caption to press. The window caption and the display
 * colour come from a look held for the whole run and replaced by set_look, so it must be set
 * before a window is built. press copies the label's text, lets press_calculator_key change it and
 * the static memory, shows any failure, then writes the text back. The operands therefore outlive
 * the window, while the display starts empty each time.
 */
#include "common/dialogs/pocket_calculator_dialog.h"

#include "common/platform/messages.h"
#include "common/ui/geometry.h"

#include <QLabel>
#include <QPushButton>

namespace common::dialogs {

using namespace common::ui;

namespace {

// Held in a function-local static so that each window built later reads the look last given to
// set_look.
pocket_calculator_dialog::look& program_look() {
    static pocket_calculator_dialog::look l{QStringLiteral("Calculator"), QColor(0xD4, 0xD0, 0xC8)};
    return l;
}

// Four rows of five buttons under the display, in twips.
constexpr int column_left[] = {135, 705, 1275, 1845, 2415};
// Columns step 570 twips, the same as key_step, so a key spanning two columns is 510 + 570 = 1080
// wide and its right edge, 1845 + 1080 = 2925, meets that of column 4, 2415 + 510.
constexpr int row_top[] = {690, 1230, 1770, 2310};
constexpr int key_width = 510, key_height = 480, key_step = 570;

QFont verdana(double points, bool bold) {
    QFont f(QStringLiteral("Verdana"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

void pocket_calculator_dialog::set_look(const look& l) {
    program_look() = l;
}

// Static, so the operands and operator survive closing and reopening the window.
calculator_memory& pocket_calculator_dialog::memory() {
    static calculator_memory m;
    return m;
}

pocket_calculator_dialog::pocket_calculator_dialog() {
    setWindowTitle(program_look().caption);
    set_sizable_client_twips(3060, 2910);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0xFF));
    setPalette(pal);
    setAutoFillBackground(true);

    // The display spans 135 to 2925 twips, the same outer edges as the button grid.
    Display = make_label(this, "Display", QString(), 135, 120, 2790, 480);
    Display->setWordWrap(false);
    Display->setTextFormat(Qt::PlainText);
    Display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Display->setFrameStyle(QFrame::Box | QFrame::Plain);
    Display->setFont(verdana(12, true));
    QPalette display_pal = Display->palette();
    display_pal.setColor(QPalette::Window, program_look().display_colour);
    display_pal.setColor(QPalette::WindowText, Qt::black);
    Display->setPalette(display_pal);
    Display->setAutoFillBackground(true);

    auto key = [this](const char* name, const QString& caption, int column, int row, int span = 1) {
        QPushButton* b = make_button(this, name, caption, column_left[column], row_top[row],
                                     key_width + (span - 1) * key_step, key_height);
        b->setFont(verdana(9.75, false));
        // The caption is the key name press_calculator_key matches, so a caption changed here must
        // still be one it knows.
        connect(b, &QPushButton::clicked, this, [this, caption] { press(caption); });
        return b;
    };
    // "1" to "9" fill the first three columns from the top row down; "0" sits under "8".
    for (int digit = 1; digit <= 9; ++digit)
        Digits[size_t(digit)] = key("Digits", QString::number(digit), (digit - 1) % 3, (digit - 1) / 3);
    Digits[0] = key("Digits", QStringLiteral("0"), 1, 3);
    for (int digit = 0; digit <= 9; ++digit)
        Digits[size_t(digit)]->setProperty("index", digit);
    PlusMinus = key("PlusMinus", QStringLiteral("+/-"), 3, 0);
    Over = key("Over", QStringLiteral("1/X"), 4, 0);
    Plus = key("Plus", QStringLiteral("+"), 3, 1);
    Minus = key("Minus", QStringLiteral("-"), 4, 1);
    Times = key("Times", QStringLiteral("X"), 3, 2);
    Div = key("Div", QStringLiteral("/"), 4, 2);
    ClearBttn = key("ClearBttn", QStringLiteral("C"), 0, 3);
    DotBttn = key("DotBttn", QStringLiteral("."), 2, 3);
    Equals = key("Equals", QStringLiteral("="), 3, 3, 2);
}

void pocket_calculator_dialog::press(const QString& key) {
    QString display = Display->text();
    const std::optional<QString> failure = press_calculator_key(memory(), display, key);
    // A failure is shown first; the display, which then reads "ERROR", is written back in either
    // case.
    if (failure) platform::message(*failure);
    Display->setText(display);
}

} // namespace common::dialogs
