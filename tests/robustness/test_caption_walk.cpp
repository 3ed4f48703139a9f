// Every caption and every box text of every window a program can open shows whole, in the font the window
// really resolves on this machine: labels (word-wrapped ones by their wrapped height), buttons, option buttons
// and check boxes beside their indicators, frame titles, and text boxes holding the widest value they show at load
// (every unit cost at 9999.99, so a price box shows "9,999.99"). The windows are those the hostile-input walk
// finds.
#include "common/ui/form.h"
#include "tests/support/every_program.h"
#include "tests/support/record_checks.h"
#include "tests/support/test_registry.h"
#include "tests/support/window_walk.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <cstdio>
#include <set>
#include <utility>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using test_support::every_program;
using test_support::program_description;

namespace {

// The face the windows ask for, and the free face that must stand in for it on a machine without it.
const QString asked_face = QStringLiteral("MS Sans Serif");
const QString standing_face = QStringLiteral("Liberation Sans Narrow");

// Every unit cost at its widest: a price box shows "9,999.99".
const QByteArray widest_price = QByteArrayLiteral("9999.99");

QByteArray widest_cost_file(const program_description& program) {
    return test_support::with_every_number_as(test_support::sample_cost_file(program), widest_price);
}

struct shown_text {
    QWidget* control;
    QString text;
    QString fault; // why it does not show whole; empty when it does
};

QString too_small(QSize needed, QRect room) {
    if (needed.width() <= room.width() && needed.height() <= room.height()) return {};
    return QStringLiteral("needs %1 x %2 px, has %3 x %4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Where a label draws its text: inside its frame and margin, less the indent a framed label keeps from its edges.
QRect label_room(const QLabel* label) {
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight) room.setRight(room.right() - indent);
        if (align & Qt::AlignTop) room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    return room;
}

QString label_fault(const QLabel* label) {
    const QRect room = label_room(label);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                      (label->buddy() ? Qt::TextShowMnemonic : 0);
    // Wrapped at the label's width, a word too long for a line widens the rectangle and more lines deepen it.
    return too_small(QFontMetrics(label->font()).boundingRect(room, flags, label->text()).size(), room);
}

QStyleOptionButton button_option(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return option;
}

// A push button's caption stands inside its frame with the style's margin either side.
QString push_button_fault(const QPushButton* button) {
    const QStyleOptionButton option = button_option(button);
    const QStyle* style = button->style();
    QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
    room.adjust(margin, 0, -margin, 0);
    return too_small(QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()), room);
}

// An option button's or a check box's caption stands to the right of its indicator and the spacing after it.
QString choice_fault(const QAbstractButton* button, QStyle::SubElement indicator, QStyle::SubElement contents) {
    const QStyleOptionButton option = button_option(button);
    const QStyle* style = button->style();
    const QRect mark = style->subElementRect(indicator, &option, button);
    if (!button->rect().contains(mark)) return QStringLiteral("its indicator does not fit");
    return too_small(QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()),
                     style->subElementRect(contents, &option, button));
}

QString frame_title_fault(const QGroupBox* group) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    if (group->rect().contains(title)) return {};
    return QStringLiteral("its title needs %1 px, has %2").arg(title.right() + 1).arg(group->width());
}

// A text box shows its text without scrolling only where the text, the box's fixed inner margin of 2 pixels
// either side and the cursor fit inside its frame and text margins (a text that does not fit is scrolled to the
// cursor at its end, and its first digits go). A box that shows its text from the start shows no trailing blanks.
QString text_box_fault(const QLineEdit* box) {
    QString text = box->text();
    if (box->cursorPosition() == 0)
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
    QStyleOptionFrame option;
    option.initFrom(box);
    const QStyle* style = box->style();
    option.lineWidth = box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.state |= QStyle::State_Sunken;
    QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
    const int inner_margin = 2;
    room.adjust(inner_margin, 0, -inner_margin, 0);
    const QFontMetrics metrics(box->font());
    const int cursor = style->pixelMetric(QStyle::PM_TextCursorWidth, &option, box);
    return too_small({metrics.horizontalAdvance(text) + 1 + cursor, metrics.height()}, room);
}

bool shows_text(const QString& text) {
    return !text.trimmed().isEmpty();
}

// Every text of a window and whether it shows whole.
std::vector<shown_text> texts_of(QWidget* window) {
    std::vector<shown_text> out;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (test_support::ours(l) && shows_text(l->text())) out.push_back({l, l->text(), label_fault(l)});
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!test_support::ours(b) || !shows_text(b->text())) continue;
        QString fault;
        if (auto* push = qobject_cast<QPushButton*>(b))
            fault = push_button_fault(push);
        else if (qobject_cast<QRadioButton*>(b))
            fault = choice_fault(b, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents);
        else if (qobject_cast<QCheckBox*>(b))
            fault = choice_fault(b, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents);
        out.push_back({b, b->text(), fault});
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (test_support::ours(g) && shows_text(g->title())) out.push_back({g, g->title(), frame_title_fault(g)});
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (test_support::ours(e) && shows_text(e->text())) out.push_back({e, e->text(), text_box_fault(e)});
    return out;
}

// The option buttons and check boxes: the modes a window can be put in, each of which may show other texts.
QStringList choices_of(QWidget* window) {
    QStringList names;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (test_support::ours(b) && b->isCheckable()) names << b->objectName();
    return names;
}

int windows_walked = 0;
int captions_checked = 0;
int captions_clipped = 0;

} // namespace

class TestCaptionWalk : public QObject {
    Q_OBJECT
private slots:
    // The filled cost file is read whole, so that every price box of every window shows the widest price.
    void widest_prices_fill_every_unit_cost_data() {
        QTest::addColumn<int>("program");
        for (size_t k = 0; k < every_program().size(); ++k)
            QTest::addRow("%s", qPrintable(every_program()[k]->name)) << int(k);
    }
    void widest_prices_fill_every_unit_cost() {
        QFETCH(int, program);
        const program_description& tested = *every_program()[size_t(program)];
        const QByteArray filled = widest_cost_file(tested);
        QVERIFY(filled.contains(widest_price));
        // Written back, the file holds the widest price in every number it carries: none was left unread.
        QString rewritten = QString::fromLatin1(tested.cost_file_bytes(tested.read_records(QByteArray(), filled)));
        rewritten.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
        rewritten.remove(QString::fromLatin1(widest_price));
        QCOMPARE(rewritten.remove(QRegularExpression(QStringLiteral("[,\r\n]"))), QString());
    }

    void every_caption_shows_whole_data() { test_support::every_window_rows(); }
    void every_caption_shows_whole() {
        QFETCH(int, program);
        QFETCH(QString, window);
        const program_description& tested = *every_program()[size_t(program)];
        test_support::fresh_program p(tested, widest_cost_file(tested));
        const test_support::route& r = test_support::windows(tested).at(window);
        QVERIFY2(test_support::open(r), qPrintable(r.describe()));
        QPointer<QWidget> form = test_support::loaded_form(window);
        QVERIFY(form);
        ++windows_walked;
        QStringList faults;
        std::set<std::pair<const QWidget*, QString>> checked;
        // What the window shows now and has not been checked yet: as loaded, then after each mode is chosen.
        auto check_shown = [&] {
            for (const shown_text& t : texts_of(form)) {
                if (!t.control->isVisibleTo(form) || !checked.insert({t.control, t.text}).second) continue;
                ++captions_checked;
                QStringList fault;
                if (!t.fault.isEmpty()) fault << t.fault;
                const QFont asked = t.control->font();
                const QString face = QFontInfo(asked).family();
                if (asked.family() == asked_face && face != standing_face)
                    fault << QStringLiteral("%1 resolved to %2, not %3").arg(asked_face, face, standing_face);
                if (fault.isEmpty()) continue;
                ++captions_clipped;
                faults << QStringLiteral("%1 %2 %3 \"%4\" (%5 %6 pt): %7")
                              .arg(tested.name, window, t.control->objectName(), t.text, face)
                              .arg(asked.pointSizeF())
                              .arg(fault.join(QStringLiteral("; ")));
            }
        };
        check_shown();
        // To look at the windows as a user does: ESTIMATE_CAPTION_GRABS names a folder for a picture of each.
        if (const QString folder = qEnvironmentVariable("ESTIMATE_CAPTION_GRABS"); !folder.isEmpty())
            form->grab().save(QStringLiteral("%1/%2_%3.png").arg(folder, tested.name, window));
        for (const QString& choice : choices_of(form)) {
            if (!test_support::act({window, choice}) || !form || test_support::loaded_form(window) != form) break;
            check_shown();
        }
        // A failure message is cut short, so every fault has a line of its own before it.
        for (const QString& fault : faults)
            std::printf("clipped: %s\n", qPrintable(fault));
        std::fflush(stdout);
        QVERIFY2(
            faults.isEmpty(),
            qPrintable(
                QStringLiteral("%1 texts do not show whole, the first: %2").arg(faults.size()).arg(faults.value(0))));
    }

    void cleanupTestCase() {
        // Read by the test command, which prints every line that starts so.
        std::printf("[counts] caption walk: %d windows, %d captions checked, %d clipped\n", windows_walked,
                    captions_checked, captions_clipped);
        std::fflush(stdout);
    }
};

REGISTER_TEST(TestCaptionWalk)
} // namespace TEST_FILE_SCOPE

#include "test_caption_walk.moc"
