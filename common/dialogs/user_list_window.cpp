/*
 * Builds a list window from a design and runs the list operations in it. A QTableWidget is wrapped
 * in table_grid so the editor draws through the user_list_grid interface, with the table's headers
 * as grid row 0 and column 0. Each button runs an editor operation over a copy of the boxes'
 * texts, then shows the copy, snapshots the record's items into drawn_ and may move the focus to
 * the description box. show_record_now compares the record with that snapshot and redraws only
 * when they differ; form_load draws the list and focuses the first control of the tab order.
 */
#include "common/dialogs/user_list_window.h"

#include "common/ui/control_names.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"

#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

namespace common::dialogs {

using namespace common::ui;

// The grid of the operations on a QTableWidget: its header row is the fixed row 0 and its vertical header the
// fixed number column, so both stay in place while the rows scroll.
class user_list_window::table_grid : public user_list_grid {
public:
    explicit table_grid(QTableWidget* table) : table_(table) {}

    // The grid counts the header row as row 0 while the table counts only data rows, so grid row r
    // is table row r-1: a design with grid_rows 101 builds 100 table rows, and this returns 101.
    int row_count() const override { return table_->rowCount() + 1; }

    QString text(int row, int column) const override {
        if (const QTableWidgetItem* item = item_at(row, column)) return item->text();
        return QString();
    }

    void set_text(int row, int column, const QString& text) override {
        // The corner cell (0,0) and anything outside rows 0..row_count()-1 or columns 0..5 is
        // dropped without a word; header writes dereference the header items that build creates
        // for every row and column.
        if (row < 0 || row >= row_count() || column < 0 || column > 5 || (row == 0 && column == 0)) return;
        if (row == 0) {
            table_->horizontalHeaderItem(column - 1)->setText(text);
        } else if (column == 0) {
            table_->verticalHeaderItem(row - 1)->setText(text);
        } else if (QTableWidgetItem* item = table_->item(row - 1, column - 1)) {
            item->setText(text);
        } else {
            // Cells get an item only when first written, and alignment is set only then, so a
            // rewritten cell keeps the alignment it was created with.
            item = new QTableWidgetItem(text);
            // Quantities and money read from the right, as on paper.
            if (column == 2 || column >= 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row - 1, column - 1, item);
        }
    }

    // Column 0 is the vertical header, so its width is the header's fixed width; every other grid
    // column is table column one lower.
    void set_column_width(int column, int twips_width) override {
        if (column == 0)
            table_->verticalHeader()->setFixedWidth(twips(twips_width));
        else
            table_->setColumnWidth(column - 1, twips(twips_width));
    }

    void set_header_height(int twips_height) override {
        table_->horizontalHeader()->setFixedHeight(twips(twips_height));
    }

private:
    // Same bounds as set_text; a null here (corner, out of range or never-written cell) reaches
    // text() as an empty string.
    const QTableWidgetItem* item_at(int row, int column) const {
        if (row < 0 || row >= row_count() || column < 0 || column > 5 || (row == 0 && column == 0)) return nullptr;
        if (row == 0) return table_->horizontalHeaderItem(column - 1);
        if (column == 0) return table_->verticalHeaderItem(row - 1);
        return table_->item(row - 1, column - 1);
    }

    QTableWidget* table_;
};

user_list_window::user_list_window() = default;
user_list_window::~user_list_window() = default;

// The design is kept by value in design_, and every editor made later refers to that copy, not to
// the caller's.
void user_list_window::build(user_list_design design) {
    design_ = std::move(design);
    setObjectName(QString::fromLatin1(design_.window_name));
    setWindowTitle(design_.caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    set_client_size_twips(design_.client_width, design_.client_height);

    // The grid is centred across the client area: client width 9000 and grid width 8000 give a
    // left edge of 500.
    const int grid_left = (design_.client_width - design_.grid_width) / 2;
    const int grid_top = 120;
    // grid_rows includes the header row, hence one fewer table row; the number column is the
    // vertical header, so only five table columns.
    grid = new QTableWidget(design_.grid_rows - 1, 5, this);
    grid->setObjectName(QString::fromLatin1(design_.grid_name));
    place(grid, grid_left, grid_top, design_.grid_width, design_.grid_height);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setCornerButtonEnabled(false);
    grid->setWordWrap(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(twips(240));
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->verticalHeader()->setHighlightSections(false);
    // Fixed cells start empty: no automatic numbers or letters.
    for (int c = 0; c < grid->columnCount(); ++c) {
        auto* header = new QTableWidgetItem();
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setHorizontalHeaderItem(c, header);
    }
    // Every vertical header item exists from the start because set_text writes into it without
    // checking for null.
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setVerticalHeaderItem(r, new QTableWidgetItem());
    grid_view_ = std::make_unique<table_grid>(grid);

    // The boxes stand under the grid's columns 1 to 5 as the load lays them out.
    const int box_top = grid_top + design_.grid_height + 60;
    const int box_height = 315;
    // Each box starts where the one before it ends: grid_left 500 and a description width of 3000
    // put the quantity box at 3980, the unit label box at 4680.
    int left = grid_left + 450 + 30;
    const int widths[5] = {design_.description_width_at_load, 700, 1200, 1100, 1200};
    const char* names[5] = {user_list_names::description_box, user_list_names::quantity_box,
                            user_list_names::unit_label_box, user_list_names::unit_cost_box,
                            user_list_names::total_box};
    QLineEdit** boxes[5] = {&description_box, &quantity_box, &unit_label_box, &unit_cost_box, &total_box};
    for (int i = 0; i < 5; ++i) {
        *boxes[i] = make_text_box(this, names[i], left, box_top, widths[i], box_height);
        left += widths[i];
    }
    // Exit and Clear all are right-aligned to whichever reaches further, the box row or the grid.
    const int right = std::max(left, grid_left + design_.grid_width);
    total_box->setReadOnly(true);

    const int button_width = 975;
    const int button_height = 375;
    const int gap = 90;
    // Centres the buttons between the bottom of the boxes and the bottom of the client area: boxes
    // ending at 4000 and a client height of 5000 give a top of (4000 + 5000 - 375) / 2 = 4312,
    // leaving about 312 twips above and below.
    const int button_top = (box_top + box_height + design_.client_height - button_height) / 2;
    const int panel_left = grid_left + button_width + 2 * gap;
    // The panel starts one gap left of Edit and reaches past the 600-twip row box by two gaps, and
    // stands one gap above and below the buttons.
    QFrame* panel =
        make_picture(this, design_.shape_panel ? user_list_names::panel_shape : user_list_names::panel_picture,
                     panel_left, button_top - gap, 4 * gap + 3 * button_width + 2 * gap + 600, button_height + 2 * gap);
    (design_.shape_panel ? panel_shape : panel_picture) = panel;
    if (design_.grey_panel) {
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        panel->setPalette(p);
        panel->setAutoFillBackground(true);
    }
    button_add = make_button(this, user_list_names::button_add, QStringLiteral("&Add"), grid_left, button_top,
                             button_width, button_height);
    int x = panel_left + gap;
    button_edit = make_button(this, user_list_names::button_edit, design_.edit_caption, x, button_top, button_width,
                              button_height);
    x += button_width + gap;
    button_insert = make_button(this, user_list_names::button_insert, QStringLiteral("&Insert"), x, button_top,
                                button_width, button_height);
    x += button_width + gap;
    button_delete = make_button(this, user_list_names::button_delete, design_.delete_caption, x, button_top,
                                button_width, button_height);
    x += button_width + gap;
    row_box = make_text_box(this, user_list_names::row_box, x, button_top + (button_height - box_height) / 2, 600,
                            box_height);
    button_exit = make_button(this, user_list_names::button_exit, QStringLiteral("&Exit"), right - button_width,
                              button_top, button_width, button_height);
    button_clearall = make_button(this, user_list_names::button_clearall, QStringLiteral("Clea&r all"),
                                  right - 2 * button_width - gap, button_top, button_width, button_height);

    // Boxes are matched by the objectName given to them above, so right_aligned must use the
    // user_list_names constants.
    for (QLineEdit* box : {description_box, quantity_box, unit_label_box, unit_cost_box, row_box, total_box})
        if (std::find_if(design_.right_aligned.begin(), design_.right_aligned.end(), [box](const char* name) {
                return box->objectName() == QLatin1String(name);
            }) != design_.right_aligned.end())
            box->setAlignment(Qt::AlignRight);

    // The grid is matched by its design name directly; any other name is a child lookup, and a
    // name that finds nothing goes to refuse_unknown_name.
    tab_order(design_.tab_order, [this](const char* name) {
        QWidget* w = name == QLatin1String(design_.grid_name) ? grid : findChild<QWidget*>(QLatin1String(name));
        if (!w) common::ui::refuse_unknown_name(this, name);
        return w;
    });
    // Enter walks the four entry boxes in column order and then lands on Add.
    enter_chain({{description_box, quantity_box},
                 {quantity_box, unit_label_box},
                 {unit_label_box, unit_cost_box},
                 {unit_cost_box, button_add}});

    const std::pair<QPushButton*, operation> handlers[] = {
        {button_add, &user_list_editor::add},
        {button_edit, &user_list_editor::edit},
        {button_insert, &user_list_editor::insert},
        {button_delete, &user_list_editor::remove},
        {button_clearall, &user_list_editor::clear_all},
    };
    // Each lambda holds its own copy of the member pointer, so each button runs only its own
    // operation.
    for (const auto& [button, op] : handlers)
        connect(button, &QPushButton::clicked, this, [this, op = op] { run(op); });
    // Exit runs no operation, so nothing typed into the boxes reaches the record.
    connect(button_exit, &QPushButton::clicked, this, [this] { unload(); });
}

QString user_list_window::grid_text(int row, int column) const {
    return grid_view_->text(row, column);
}

user_list_boxes user_list_window::read_boxes() const {
    return {description_box->text(), quantity_box->text(), unit_label_box->text(),
            unit_cost_box->text(),   row_box->text(),      total_box->text()};
}

// Only changed boxes are set, because setText moves a box's cursor to the end and drops its
// selection and undo history.
void user_list_window::show_boxes(const user_list_boxes& boxes) {
    const std::pair<QLineEdit*, const QString*> pairs[] = {{description_box, &boxes.description_box},
                                                           {quantity_box, &boxes.quantity_box},
                                                           {unit_label_box, &boxes.unit_label_box},
                                                           {unit_cost_box, &boxes.unit_cost_box},
                                                           {row_box, &boxes.row_box},
                                                           {total_box, &boxes.total_box}};
    for (const auto& [box, text] : pairs)
        if (box->text() != *text) box->setText(*text);
}

// The editor reads the record afresh and writes into the copy of the boxes; showing the copy
// afterwards puts all its changes on screen at once.
void user_list_window::run(operation op) {
    user_list_boxes boxes = read_boxes();
    user_list_editor editor(design_, *grid_view_, boxes);
    // The operations write the grid's cells in place, so the cell the user is on, the selection and the scrolling
    // stay as they were: a row is a numbered place, which an operation's number names.
    const focus_after focus = (editor.*op)();
    show_boxes(boxes);
    // The snapshot must follow every draw, or the next show_record_now would redraw a list the
    // window itself just drew.
    remember_drawn();
    if (focus == focus_after::description) common::ui::move_focus_to(description_box);
}

// Copies the whole 241-by-5 table, so later changes to the record are seen as differences.
void user_list_window::remember_drawn() {
    drawn_ = design_.record().items;
}

void user_list_window::show_record_now() {
    // Only the items are compared: a record whose items match the snapshot is not redrawn.
    if (design_.record().items == drawn_) return;
    user_list_boxes boxes = read_boxes();
    user_list_editor(design_, *grid_view_, boxes).redraw();
    show_boxes(boxes);
    remember_drawn();
}

void user_list_window::form_load() {
    user_list_boxes boxes = read_boxes();
    user_list_editor(design_, *grid_view_, boxes).load();
    show_boxes(boxes);
    remember_drawn();
    // With an empty tab order the focus is left where Qt puts it.
    if (!design_.tab_order.empty()) {
        const char* first = design_.tab_order.front();
        QWidget* w = findChild<QWidget*>(QLatin1String(first));
        if (!w) common::ui::refuse_unknown_name(this, first);
        common::ui::move_focus_to(w);
    }
}

} // namespace common::dialogs
