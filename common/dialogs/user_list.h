#pragma once

#include "common/text_grid.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace common::dialogs {

// The list window's controls' objectNames, by which designs, tests and widget dumps know them; set once, here.
namespace user_list_names {
inline constexpr char description_box[] = "Text1";
inline constexpr char quantity_box[] = "Text2";
inline constexpr char unit_label_box[] = "Text3";
inline constexpr char unit_cost_box[] = "Text4";
inline constexpr char row_box[] = "Text5";
inline constexpr char total_box[] = "Text6";
inline constexpr char panel_picture[] = "Picture1";
inline constexpr char panel_shape[] = "Shape1";
inline constexpr char button_add[] = "button_add";
inline constexpr char button_edit[] = "button_edit";
inline constexpr char button_insert[] = "button_insert";
inline constexpr char button_delete[] = "button_delete";
inline constexpr char button_clearall[] = "button_clearall";
inline constexpr char button_exit[] = "button_exit";
} // namespace user_list_names

// A user-defined item list as the estimate record keeps it: rows 0..240, columns 0..4 of texts. Rows 1..100 hold
// description, quantity, unit label and unit cost; row 0 and column 0 belong to no row.
using user_item_table = common::text_grid<241, 5>;

inline constexpr int user_list_rows = 100;

// The record fields behind one list window.
struct user_list_record {
    user_item_table& items;
    user_item_table& scratch; // work copy for moving rows; meaningless between operations
    float& total;
    float& cursor; // the row cursor the program shares with its other list loops
};

// What one program's list window looks like and says; the operations are the same for every list.
struct user_list_design {
    const char* window_name = nullptr;
    QString caption;
    const char* grid_name = nullptr;
    int client_width = 0; // twips
    int client_height = 0;
    int grid_width = 0;
    int grid_height = 0;
    int grid_rows = 0; // the fixed header row included
    int description_width_at_load = 0;
    QString quantity_header;
    QString label_header;
    QString load_pattern; // money cells and total box after the load
    QString add_pattern;  // ... after an Add
    QString clear_question;
    QString edit_caption;
    QString delete_caption;
    bool add_restores_pointer = false;
    bool grey_panel = false;
    // The panel behind Edit, Insert, Delete and the row box is a filled shape ("Shape1") rather than a picture
    // box ("Picture1").
    bool shape_panel = false;
    std::vector<const char*> right_aligned; // boxes whose text stands at the right
    std::vector<const char*> tab_order;     // the first control has the focus when the window opens
    std::function<user_list_record()> record;
};

// The grid an operation draws on. Row 0 is the fixed header row and column 0 the fixed number column;
// the program's grid has design.grid_rows rows and six columns.
class user_list_grid {
public:
    virtual ~user_list_grid() = default;
    virtual int row_count() const = 0;
    virtual QString text(int row, int column) const = 0;
    virtual void set_text(int row, int column, const QString& text) = 0;
    virtual void set_column_width(int column, int twips) = 0;
    virtual void set_header_height(int twips) = 0;
};

// The window's six boxes, under their control names.
struct user_list_boxes {
    QString description_box; // description
    QString quantity_box;    // quantity
    QString unit_label_box;  // unit label
    QString unit_cost_box;   // unit cost
    QString row_box;         // row number the operations act on
    QString total_box;       // list total (display only)
};

enum class focus_after { stays, description };

// The row the list operations take for the first empty one: its unit cost reads 0. 101 when rows 1..100 are
// all in use.
int first_empty_row(const user_item_table& items);

// A typed row number as a row of the table: rounded, halves to the even neighbour; below 1 gives 0.
// Only for numbers up to 100 (the operations refuse larger ones first).
int row_of(double number);

// The operations of the list windows over the record's list, the grid and the boxes. Every operation reads the
// record afresh, so a list changed from outside (new project, estimate file) is what the next operation sees.
class user_list_editor {
public:
    user_list_editor(const user_list_design& design, user_list_grid& grid, user_list_boxes& boxes)
        : design_(design), grid_(grid), boxes_(boxes) {}

    void load();
    // The record's list drawn afresh, as a load draws it, over a grid that showed another: every cell blanked
    // first, and the total and row boxes only as the new list fills them.
    void redraw();
    focus_after add();
    focus_after edit();
    focus_after insert();
    focus_after remove();
    focus_after clear_all();

private:
    void header_step(int description_width);
    void numbering_step();
    // Draws rows 1 up to the first empty row; true when it stopped at one (which the row box then shows).
    bool list_draw(const user_list_record& list, const QString& pattern);
    void clear_grid(const user_list_record& list);
    void write_row(int row, const QString& description, double quantity, const QString& label, double unit_cost,
                   double row_total, const QString& pattern);

    const user_list_design& design_;
    user_list_grid& grid_;
    user_list_boxes& boxes_;
};

} // namespace common::dialogs
