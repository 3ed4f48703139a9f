// Every figure of a totals window stands under its heading, and every amount of a "Materials" list in the list's
// column of amounts, as the lists really draw them in the face this machine resolves. Each program lists a full
// estimate, the same estimate and unit costs with every number 1 (so that every line of its catalogue is listed, the
// marks that must be exactly 1 included) and with every number at 9999.99 (its widest figures); the totals also in a
// face wider than the one the lists were drawn for, which they narrow. A second piece in one column of a line (the
// feet after "Total linear feet:") stands at the column's next tab stop clear of the first.
//
// Where a piece stands comes from the list's own delegate, the places it paints each piece at; the row is then
// drawn as the list draws it and every inked column of it must fall inside those places, so the places are those of
// the real drawing. The headings are taken from their labels as drawn.
#include "common/ui/item_list.h"
#include "common/ui/main_window_frame.h"
#include "common/ui/totals_frame.h"
#include "tests/support/every_program.h"
#include "tests/support/record_checks.h"
#include "tests/support/test_registry.h"
#include "tests/support/window_walk.h"
#include "trellan/model/estimate_module.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <map>
#include <optional>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using common::line_column;
using common::ui::item_lines_delegate;
using test_support::every_program;
using test_support::program_description;

namespace {

// A glyph's side bearing and its anti-aliased edge: where a figure's first ink may stand before its heading's.
constexpr int bearing = 2;

// The totals lists were drawn for a face whose average letter is 97.5 twips wide, 15 twips a pixel; their tab stops
// are eight such letters apart.
constexpr qreal drawn_letter = 97.5 / 15;
constexpr qreal tab_stop = 8 * drawn_letter;

// The faces a totals window is drawn in: the one this machine resolves for the form face, and a wider one standing
// in for it, as where the narrow face is missing; a list narrows a face wider than its letter.
struct face_choice {
    const char* name;
    const char* standing_in; // nullptr: as the machine resolves it
    // What a row of a walk in this face adds to its name: nothing for the face the walks are always drawn in.
    QString row_suffix() const { return standing_in ? QStringLiteral(", ") + QLatin1String(name) : QString(); }
};
const face_choice faces[] = {{"face this machine resolves", nullptr}, {"wider face", "DejaVu Sans"}};

qreal average_letter(const QFont& font) {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetricsF(font).horizontalAdvance(letters) / qreal(letters.size());
}

// While it lives, the windows made ask for the form face and get `family`.
class face_standing_in {
public:
    explicit face_standing_in(const char* family) {
        if (!family) return;
        // Asking for the form font first puts the program's own stand-in in place, to be kept and put back.
        form_family_ = common::ui::form_font(false).family();
        kept_ = QFont::substitutes(form_family_);
        QFont::removeSubstitutions(form_family_);
        QFont::insertSubstitution(form_family_, QString::fromLatin1(family));
    }
    ~face_standing_in() {
        if (form_family_.isEmpty()) return;
        QFont::removeSubstitutions(form_family_);
        QFont::insertSubstitutions(form_family_, kept_);
    }
    face_standing_in(const face_standing_in&) = delete;
    face_standing_in& operator=(const face_standing_in&) = delete;

private:
    QString form_family_;
    QStringList kept_;
};

struct span {
    int left;
    int right;
};

// The columns of an image that hold ink: dark text on a light ground.
std::vector<bool> inked_columns(const QImage& image) {
    std::vector<bool> ink(size_t(image.width()), false);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height() && !ink[size_t(x)]; ++y)
            ink[size_t(x)] = qGray(image.pixel(x, y)) < 160;
    return ink;
}

std::optional<span> ink_within(const std::vector<bool>& ink, int from, int to) {
    std::optional<span> found;
    for (int x = std::max(0, from); x <= to && x < int(ink.size()); ++x)
        if (ink[size_t(x)]) {
            if (!found) found = span{x, x};
            found->right = x;
        }
    return found;
}

// Where a heading's caption is inked, in its window.
span heading_ink(const QLabel* heading) {
    const QImage drawn = const_cast<QLabel*>(heading)->grab().toImage();
    const std::vector<bool> ink = inked_columns(drawn);
    const std::optional<span> caption = ink_within(ink, 0, drawn.width() - 1);
    if (!caption) return {-1, -1};
    const int origin = heading->mapTo(heading->window(), QPoint(0, 0)).x();
    return {caption->left + origin, caption->right + origin};
}

// One line of a list as drawn: each piece with the columns its ink takes, in the list's window. The list is scrolled
// to its left edge.
struct drawn_line {
    QString text;
    struct piece {
        line_column column;
        QString text;
        QRectF place; // in the window
        std::optional<span> ink;
    };
    std::vector<piece> pieces;
    QStringList faults; // ink outside every piece, pieces over each other or beyond the list's edge
};

drawn_line draw_line(QListWidget* list, int row) {
    drawn_line out;
    QListWidgetItem* item = list->item(row);
    out.text = item->text();
    list->scrollToItem(item, QAbstractItemView::PositionAtTop);
    const QModelIndex index = list->model()->index(row, 0);
    const QRect rect = list->visualRect(index);
    const auto* delegate = dynamic_cast<const item_lines_delegate*>(list->itemDelegate());
    if (!delegate) {
        out.faults << QStringLiteral("the list draws its items without its columns");
        return out;
    }
    const std::vector<item_lines_delegate::drawn_piece> pieces = delegate->drawn_pieces(index);
    const QImage drawn = list->viewport()->grab(rect).toImage();
    const std::vector<bool> ink = inked_columns(drawn);
    const QPoint origin = list->viewport()->mapTo(list->window(), QPoint(0, 0));
    std::vector<bool> claimed(ink.size(), false);
    for (const item_lines_delegate::drawn_piece& p : pieces) {
        const int from = int(std::floor(p.rect.left())) - rect.left() - 1;
        const int to = int(std::ceil(p.rect.right())) - rect.left() + 1;
        for (int x = std::max(0, from); x <= to && x < int(ink.size()); ++x)
            claimed[size_t(x)] = true;
        std::optional<span> own = ink_within(ink, from, to);
        if (own) *own = {own->left + rect.left() + origin.x(), own->right + rect.left() + origin.x()};
        out.pieces.push_back({p.column, p.text, p.rect.translated(origin), own});
        if (!own && !p.text.trimmed().isEmpty()) out.faults << QStringLiteral("\"%1\" shows no ink").arg(p.text);
        // A line wider than the list is reached by its scroll bar.
        const int reach = list->viewport()->width() + list->horizontalScrollBar()->maximum();
        if (p.rect.right() > reach) out.faults << QStringLiteral("\"%1\" runs past the list's reach").arg(p.text);
    }
    for (size_t x = 0; x < ink.size(); ++x)
        if (ink[x] && !claimed[x]) {
            QStringList places;
            for (const item_lines_delegate::drawn_piece& p : pieces)
                places << QStringLiteral("\"%1\" %2 to %3").arg(p.text).arg(p.rect.left()).arg(p.rect.right());
            out.faults << QStringLiteral("ink at %1 outside every piece (%2)")
                              .arg(int(x) + rect.left())
                              .arg(places.join(QStringLiteral(", ")));
            break;
        }
    for (size_t k = 1; k < out.pieces.size(); ++k) {
        const auto& before = out.pieces[k - 1];
        const auto& after = out.pieces[k];
        if (before.ink && after.ink && before.ink->right >= after.ink->left)
            out.faults << QStringLiteral("\"%1\" runs into \"%2\"").arg(before.text, after.text);
    }
    return out;
}

// A piece that follows another of its column stands at a tab stop of the column, counted from where the column starts
// (the quantities' from `quantity_column`, another's from where its first piece starts), and at the first one that
// leaves the piece before it clear: two blanks of the list's face past its ink.
QStringList tab_stop_faults(const drawn_line& line, const QFont& font, int quantity_column) {
    const qreal clear = 2 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) + bearing;
    QStringList faults;
    std::optional<int> column_start;
    for (size_t k = 1; k < line.pieces.size(); ++k) {
        const auto& before = line.pieces[k - 1];
        const auto& after = line.pieces[k];
        if (before.column != after.column || !before.ink || !after.ink) {
            column_start.reset();
            continue;
        }
        if (!column_start) column_start = before.column == line_column::quantity ? quantity_column : before.ink->left;
        const int offset = after.ink->left - *column_start;
        const int stops = int(std::lround(offset / tab_stop));
        const qreal stop_before = *column_start + (stops - 1) * tab_stop;
        if (stops < 1 || std::abs(offset - stops * tab_stop) > bearing)
            faults << QStringLiteral("\"%1\" starts at %2, not at a tab stop of its column at %3 (%4 apart)")
                          .arg(after.text)
                          .arg(after.ink->left)
                          .arg(*column_start)
                          .arg(tab_stop);
        else if (stop_before > before.ink->right + clear)
            faults << QStringLiteral("\"%1\" stands at the column's stop %2, but \"%3\" ends at %4: the stop at %5 "
                                     "was free")
                          .arg(after.text)
                          .arg(stops)
                          .arg(before.text)
                          .arg(before.ink->right)
                          .arg(stop_before);
    }
    return faults;
}

// The figures of an item line, as the line's text gives them: two are its labour and its cost; one is its cost,
// but for the user-defined labour list's total, a labour figure under a label that calls it materials.
std::vector<std::pair<QString, line_column>> figures_of(const QString& line) {
    static const QRegularExpression figure(QStringLiteral("\\$[0-9,]*"));
    QStringList found;
    for (auto m = figure.globalMatch(line); m.hasNext();)
        found << m.next().captured();
    if (found.size() == 2) return {{found[0], line_column::labour}, {found[1], line_column::cost}};
    if (found.size() == 1) {
        const bool labour_list =
            line.startsWith(QStringLiteral("Materials total cost (User defined labor)"), Qt::CaseInsensitive);
        return {{found[0], labour_list ? line_column::labour : line_column::cost}};
    }
    return {};
}

struct tally {
    int lines = 0;   // lines with figures
    int figures = 0; // figures checked
    int away = 0;    // figures not under their heading
};
std::map<QString, tally> totals_tallies;    // by estimate kind
std::map<QString, tally> materials_tallies; // by estimate kind

// The estimates each program lists: its full one, and that one with every number set alike.
struct estimate_kind {
    const char* name;
    const char* every_number; // nullptr: as the file holds it
};
const estimate_kind estimate_kinds[] = {{"full", nullptr}, {"every number 1", "1"}, {"widest", "9999.99"}};
constexpr int every_line = 1; // the kind that lists every line

// Every line with a figure a program's totals can list, counted by hand from its item tables: the house's 82 item
// lines with a labour or cost figure and its three closing lines with figures; the deck's 67 and its three.
const std::map<QString, int> lines_with_figures_listed = {{QStringLiteral("house"), 85}, {QStringLiteral("deck"), 70}};

// The default cost file of the estimate's kind: the sample one, or with every price alike too.
QByteArray cost_file_for(const program_description& program, const estimate_kind& kind) {
    const QByteArray sample = test_support::sample_cost_file(program);
    return kind.every_number ? test_support::with_every_number_as(sample, kind.every_number) : sample;
}

// Puts the estimate of its kind over the unit costs held; its main window lists its general items.
void hold_estimate(const program_description& program, const estimate_kind& kind) {
    program.hold_full_estimate();
    if (!kind.every_number) return;
    // Every number the estimate file carries, but for the file's stamp on its first line.
    const QByteArray bytes = program.estimate_file_bytes(program.copy_records());
    const qsizetype stamp = bytes.indexOf("\r\n") + 2;
    const QByteArray alike =
        bytes.left(stamp) + test_support::with_every_number_as(bytes.mid(stamp), kind.every_number);
    program.put_back_records({program.read_records(alike, QByteArray()).estimate, program.copy_records().costs});
}

// A row for each program and estimate kind, in each of the first `face_count` faces.
void add_program_rows(size_t face_count) {
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("face");
    for (size_t f = 0; f < face_count; ++f)
        for (size_t k = 0; k < every_program().size(); ++k)
            for (size_t n = 0; n < std::size(estimate_kinds); ++n)
                QTest::addRow("%s, %s%s", qPrintable(every_program()[k]->name), estimate_kinds[n].name,
                              qPrintable(faces[f].row_suffix()))
                    << int(k) << int(n) << int(f);
}

void grab_for_a_look(QWidget* window, const QString& name) {
    // To look at the lists as a user does: ESTIMATE_COLUMN_GRABS names a folder for a picture of each.
    if (const QString folder = qEnvironmentVariable("ESTIMATE_COLUMN_GRABS"); !folder.isEmpty())
        window->grab().save(QStringLiteral("%1/%2.png").arg(folder, name));
}

} // namespace

class TestColumns : public QObject {
    Q_OBJECT
private slots:
    void figures_stand_under_their_headings_data() { add_program_rows(std::size(faces)); }
    void figures_stand_under_their_headings() {
        QFETCH(int, program);
        QFETCH(int, kind);
        QFETCH(int, face);
        const program_description& tested = *every_program()[size_t(program)];
        const estimate_kind& estimate = estimate_kinds[kind];
        const face_choice& drawn_in = faces[face];
        const face_standing_in stand_in(drawn_in.standing_in);
        test_support::fresh_program p(tested, cost_file_for(tested, estimate));
        hold_estimate(tested, estimate);
        tested.show_main_window();
        QVERIFY(tested.show_window(tested.totals_window));
        auto* window = test_support::loaded_form(tested.totals_window);
        QVERIFY(window);
        // Nothing failed on the way: the window lists the estimate itself.
        for (const auto& box : p.fx.doubles.messages.shown)
            QFAIL(qPrintable(QStringLiteral("a message came up: %1").arg(box.text)));
        namespace names = common::ui::totals_names;
        auto* list = window->findChild<QListWidget*>(QString::fromLatin1(names::totals_box));
        const auto* labour = window->findChild<QLabel*>(QString::fromLatin1(names::labor_heading));
        const auto* cost = window->findChild<QLabel*>(QString::fromLatin1(names::cost_heading));
        QVERIFY(list && labour && cost);
        list->clearSelection();
        list->setCurrentIndex({});
        if (drawn_in.standing_in) {
            // The face stands in, and it is wider than the lists' letter, so that the list narrows it.
            QCOMPARE(QFontInfo(window->font()).family(), QString::fromLatin1(drawn_in.standing_in));
            QVERIFY2(average_letter(window->font()) > drawn_letter,
                     qPrintable(QStringLiteral("the face's average letter is %1 pixels, not wider than the lists' %2")
                                    .arg(average_letter(window->font()))
                                    .arg(drawn_letter)));
        }
        // The list draws in the window's face, narrowed where it is wider than the letter the list was drawn for.
        QCOMPARE(QFontInfo(list->font()).family(), QFontInfo(window->font()).family());
        QVERIFY2(average_letter(list->font()) <= drawn_letter,
                 qPrintable(QStringLiteral("the list's average letter is %1 pixels, wider than its %2")
                                .arg(average_letter(list->font()))
                                .arg(drawn_letter)));
        std::map<line_column, span> headings = {{line_column::labour, heading_ink(labour)},
                                                {line_column::cost, heading_ink(cost)}};
        for (const auto& [column, at] : headings)
            QVERIFY2(at.left >= 0, "a heading shows no caption");
        const QString look =
            tested.name + drawn_in.row_suffix().replace(QRegularExpression(QStringLiteral("\\W+")), "_");
        if (kind == 0) grab_for_a_look(window, look + QStringLiteral("_totals"));

        tally& counted = totals_tallies[QString::fromLatin1(estimate.name) + drawn_in.row_suffix()];
        QStringList faults;
        int lines_with_figures = 0;
        std::map<int, QStringList> quantity_starts; // the lines whose quantity starts at each column
        std::vector<drawn_line> lines;
        for (int row = 0; row < list->count(); ++row) {
            lines.push_back(draw_line(list, row));
            const drawn_line& line = lines.back();
            for (const QString& fault : line.faults)
                faults << QStringLiteral("\"%1\": %2").arg(line.text, fault);
            const auto quantity =
                std::find_if(line.pieces.begin(), line.pieces.end(), [](const drawn_line::piece& piece) {
                    return piece.column == line_column::quantity && piece.ink;
                });
            if (quantity != line.pieces.end()) quantity_starts[quantity->ink->left] << line.text;
            const auto figures = figures_of(line.text);
            if (figures.empty()) continue;
            ++lines_with_figures;
            ++counted.lines;
            size_t next = 0;
            for (const auto& [figure, column] : figures) {
                ++counted.figures;
                // The figure's piece: the next drawn piece that shows it.
                while (next < line.pieces.size() && line.pieces[next].text != figure)
                    ++next;
                if (next == line.pieces.size()) {
                    ++counted.away;
                    faults << QStringLiteral("\"%1\": %2 is not drawn as a piece of its own").arg(line.text, figure);
                    break;
                }
                const drawn_line::piece& drawn = line.pieces[next++];
                const span heading = headings.at(column);
                const int left = drawn.ink ? drawn.ink->left : -1;
                if (left < heading.left - bearing || left > heading.right) {
                    ++counted.away;
                    faults << QStringLiteral("\"%1\": %2 starts at %3, not under \"%4\" at %5 to %6")
                                  .arg(line.text, figure)
                                  .arg(left)
                                  .arg(column == line_column::labour ? labour->text() : cost->text())
                                  .arg(heading.left)
                                  .arg(heading.right);
                }
            }
        }
        if (kind == 0) grab_for_a_look(window, look + QStringLiteral("_totals_end"));
        // The quantities stand in a column of their own: where most of them start, give or take a letter's bearing.
        const auto most =
            std::max_element(quantity_starts.begin(), quantity_starts.end(),
                             [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
        for (const auto& [at, texts] : quantity_starts)
            if (std::abs(at - most->first) > bearing)
                for (const QString& text : texts)
                    faults << QStringLiteral("\"%1\": the quantity starts at %2, its column at %3")
                                  .arg(text)
                                  .arg(at)
                                  .arg(most->first);
        for (const drawn_line& line : lines)
            for (const QString& fault : tab_stop_faults(line, list->font(), most->first))
                faults << QStringLiteral("\"%1\": %2").arg(line.text, fault);
        // The walk reached lines of every kind the estimate lists; with every number 1, every line there is.
        QVERIFY(lines_with_figures > 10);
        if (kind == every_line) QCOMPARE(lines_with_figures, lines_with_figures_listed.at(tested.name));
        for (const QString& fault : faults)
            std::printf("away: %s %s%s %s\n", qPrintable(tested.name), estimate.name, qPrintable(drawn_in.row_suffix()),
                        qPrintable(fault));
        std::fflush(stdout);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
    }

    // The "Materials" list has no heading over its amounts: they stand in one column of their own, where most of
    // them start, each clear of its name and inside the list.
    void materials_amounts_stand_in_one_column_data() { add_program_rows(1); }
    void materials_amounts_stand_in_one_column() {
        QFETCH(int, program);
        QFETCH(int, kind);
        const program_description& tested = *every_program()[size_t(program)];
        const estimate_kind& estimate = estimate_kinds[kind];
        test_support::fresh_program p(tested, cost_file_for(tested, estimate));
        hold_estimate(tested, estimate);
        tested.show_main_window();
        auto* window = test_support::loaded_form(tested.main_window);
        QVERIFY(window);
        auto* list = window->findChild<QListWidget*>(QString::fromLatin1(common::ui::materials_list_name));
        QVERIFY(list);
        list->clearSelection();
        list->setCurrentIndex({});
        if (kind == 0) grab_for_a_look(window, tested.name + QStringLiteral("_main"));

        std::vector<drawn_line> lines;
        std::map<int, int> starts; // how many amounts start at each column
        QStringList faults;
        for (int row = 0; row < list->count(); ++row) {
            drawn_line line = draw_line(list, row);
            for (const QString& fault : line.faults)
                faults << QStringLiteral("\"%1\": %2").arg(line.text, fault);
            if (!line.text.contains(QLatin1Char('$'))) continue;
            for (const drawn_line::piece& piece : line.pieces)
                if (piece.text.startsWith(QLatin1Char('$')) && piece.ink) ++starts[piece.ink->left];
            lines.push_back(std::move(line));
        }
        QVERIFY(lines.size() >= 16);
        int column = -1;
        int most = 0;
        for (const auto& [at, count] : starts)
            if (count > most) {
                most = count;
                column = at;
            }
        tally& counted = materials_tallies[QString::fromLatin1(estimate.name)];
        for (const drawn_line& line : lines) {
            ++counted.lines;
            const auto amount =
                std::find_if(line.pieces.begin(), line.pieces.end(),
                             [](const drawn_line::piece& piece) { return piece.text.startsWith(QLatin1Char('$')); });
            const int left = amount != line.pieces.end() && amount->ink ? amount->ink->left : -1;
            if (std::abs(left - column) > 1) {
                ++counted.away;
                faults << QStringLiteral("\"%1\": the amount starts at %2, the column at %3")
                              .arg(line.text)
                              .arg(left)
                              .arg(column);
            }
        }
        for (const QString& fault : faults)
            std::printf("away: %s Materials %s %s\n", qPrintable(tested.name), estimate.name, qPrintable(fault));
        std::fflush(stdout);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
    }

    // Four 4x6 columns nine feet long: the line under them tells their 36 feet after "Total linear feet:", both in
    // the quantity column. The words start the column, where the columns' count above starts; the feet stand at the
    // first of the column's tab stops clear of the words. In the face this machine resolves the words take 67
    // pixels, more than one stop (52) and less than two, so the feet start two stops, 104 pixels, after the words
    // start: 30 pixels further right than if they merely followed the words.
    void feet_stand_at_the_tab_stop_after_total_linear_feet_data() {
        QTest::addColumn<int>("face");
        for (size_t f = 0; f < std::size(faces); ++f)
            QTest::addRow("%s", faces[f].name) << int(f);
    }
    void feet_stand_at_the_tab_stop_after_total_linear_feet() {
        QFETCH(int, face);
        const face_standing_in stand_in(faces[face].standing_in);
        const program_description& deck = test_support::deck_program();
        test_support::fresh_program p(deck);
        trellan::deck_estimate& e = trellan::estimate_module::estimate();
        e.columns_column_count = 4;
        e.columns_column_length_feet = 9;
        e.columns_column_feet_4x6 = 36;
        e.columns_column_cost_4x6 = 1; // repriced from the feet as the window opens
        deck.show_main_window();
        QVERIFY(deck.show_window(deck.totals_window));
        auto* window = test_support::loaded_form(deck.totals_window);
        QVERIFY(window);
        auto* list = window->findChild<QListWidget*>(QString::fromLatin1(common::ui::totals_names::totals_box));
        QVERIFY(list);
        list->clearSelection();
        list->setCurrentIndex({});
        int row = 0;
        while (row < list->count() && list->item(row)->text() != QStringLiteral("\t\tTotal linear feet:\t36 feet 4x6"))
            ++row;
        QVERIFY2(row > 0 && row < list->count(), "the columns' feet are not listed under them");
        QVERIFY(list->item(row - 1)->text().startsWith(QStringLiteral("Columns \t\t4 4x6 DF 9 feet long\t\t$")));

        const drawn_line columns = draw_line(list, row - 1);
        const drawn_line feet = draw_line(list, row);
        QVERIFY2(columns.faults.isEmpty(), qPrintable(columns.faults.join(QStringLiteral("; "))));
        QVERIFY2(feet.faults.isEmpty(), qPrintable(feet.faults.join(QStringLiteral("; "))));
        QCOMPARE(columns.pieces.size(), size_t(4));
        QCOMPARE(columns.pieces[1].text, QStringLiteral("4 4x6 DF 9 feet long"));
        QCOMPARE(feet.pieces.size(), size_t(2));
        const drawn_line::piece& words = feet.pieces[0];
        const drawn_line::piece& figure = feet.pieces[1];
        QCOMPARE(words.text, QStringLiteral("Total linear feet:"));
        QCOMPARE(figure.text, QStringLiteral("36 feet 4x6"));
        QVERIFY(columns.pieces[1].ink && words.ink && figure.ink);

        const int column = columns.pieces[1].ink->left;
        QVERIFY2(
            std::abs(words.ink->left - column) <= bearing,
            qPrintable(QStringLiteral("the words start at %1, the column at %2").arg(words.ink->left).arg(column)));
        // The first stop that leaves two blanks after the words.
        const int words_width = words.ink->right - words.ink->left + 1;
        const qreal blanks = 2 * QFontMetricsF(list->font()).horizontalAdvance(QLatin1Char(' '));
        const int stops = int(std::ceil((words_width + blanks) / tab_stop));
        const qreal expected = words.ink->left + stops * tab_stop;
        QVERIFY2(std::abs(figure.ink->left - expected) <= bearing,
                 qPrintable(QStringLiteral("the words take %1 pixels from %2: the feet belong %3 stops on, at %4; "
                                           "they start at %5")
                                .arg(words_width)
                                .arg(words.ink->left)
                                .arg(stops)
                                .arg(expected)
                                .arg(figure.ink->left)));
        if (!faces[face].standing_in) QCOMPARE(stops, 2);
    }

    void cleanupTestCase() {
        // Read by the test command, which prints every line that starts so.
        const auto told = [](std::map<QString, tally>& tallies) {
            const tally& every = tallies[QStringLiteral("every number 1")];
            const tally& widest = tallies[QStringLiteral("widest")];
            return QStringLiteral("(every number 1: %1 lines, %2 away; widest: %3 lines, %4 away)")
                .arg(every.lines)
                .arg(every.away)
                .arg(widest.lines)
                .arg(widest.away);
        };
        const tally& full = totals_tallies[QStringLiteral("full")];
        const tally& wider = totals_tallies[QStringLiteral("full, wider face")];
        const tally& materials = materials_tallies[QStringLiteral("full")];
        std::printf("[counts] columns: %d lines with figures checked over both catalogues on a full estimate (%d "
                    "figures), %d figures away from their heading %s, in a wider face %d lines, %d away; Materials "
                    "lists: %d lines checked, %d away %s\n",
                    full.lines, full.figures, full.away, qPrintable(told(totals_tallies)), wider.lines, wider.away,
                    materials.lines, materials.away, qPrintable(told(materials_tallies)));
        std::fflush(stdout);
    }
};

REGISTER_TEST(TestColumns)
} // namespace TEST_FILE_SCOPE

#include "test_columns.moc"
