// Writes the clipboard text of a small filled estimate to standard output, byte for byte, for the spreadsheet
// reading check (check_clipboard_columns.py).
#include "estimator/totals/clipboard_text.h"

#include <cstdio>

using namespace estimator;

// Fills a small estimate shaped like the byte-for-byte test. It adds tabs and a CR LF inside user
// texts, plus a service panel with wire, so the spreadsheet check sees those texts too.
int main() {
    house_estimate e;
    house_unit_costs c;
    e.project_name_address = QStringLiteral("12 Oak St");
    e.project_name_city = QStringLiteral("Bend");
    e.project_name_state = QStringLiteral("OR");
    e.project_name_phone = QStringLiteral("541-555-0101");
    e.project_name_fax = QStringLiteral(" ");
    e.footing_concrete_cost = 1250;
    e.footing_concrete_yards = 12;
    e.footing_labor_cost = 340;
    e.elect_panel_wire_size = QStringLiteral("2\t0");
    e.elect_panel_wire_feet = 50;
    e.elect_panel_wire_material = 40;
    e.elect_panel_100_cost = 250;
    e.plumbing_toilets = 2;
    e.plumbing_toilet_material = 380;
    e.plumbing_toilet_labor = 120;
    e.form1_doors_inside_qty = 6;
    e.form1_doors_inside_labor = 200;
    e.form1_doors_inside_cost = 900;
    e.form1_heating_labor = 500;
    e.form1_heating_cost = 2000;
    // List rows are filled from index 1, as in the tests, where an empty list reports stop row 1.
    e.materials_items[1] = {QString(), QStringLiteral("Trim 1/2\" pine,\tstained"), QStringLiteral("3"),
                            QStringLiteral("pcs"), QStringLiteral("12.25")};
    e.labor_mat_items[1] = {QString(), QStringLiteral("Framing crew\r\nweekend"), QStringLiteral("8"),
                            QStringLiteral("hrs"), QStringLiteral("45")};
    // Fields in order: cost 250, labor 75, quantity 3, then name and unit.
    e.user_rows[0] = {250.0, 75.0, 3, QStringLiteral("Dumpster\trental"), QStringLiteral("loads")};
    e.estimate1_labor_total = 1235;
    e.estimate1_materials_total = 5678.4f;
    e.estimate1_grand_total = 6913;
    // 6913 over 2000 square feet gives 3.4565 per square foot.
    e.project_name_square_feet = 2000;
    const QByteArray bytes =
        clipboard_text(e, c, QStringLiteral("Miller house"), QStringLiteral("Tuesday, March 02, 2010")).text.toUtf8();
    // Writes exactly bytes.size() bytes, CRs and tabs included, with no newline added.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}
