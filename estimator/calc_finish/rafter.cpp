/*
 * Builds the Rafters window: a ridge question, a choice between two sections, input, price and
 * output boxes from a table, and a read-only red title naming the section. The ridge frame and the
 * section frame are made before build, so the table's tab order can name Option1 to Option4.
 * typed() adds the ridge answer and the section to the boxes' entry. Choosing the other section
 * retitles the window and blanks its boxes.
 */
#include "estimator/calc_finish/rafter.h"

#include "common/ui/geometry.h"
#include "estimator/calc_finish/ridge_question.h"

#include <QFrame>
#include <QLineEdit>

namespace estimator {

using common::ui::make_option;
using common::ui::make_picture;
using common::ui::make_text_box;

rafter_calculator::rafter_calculator() {
    using Costs = house_unit_costs;
    using Entry = rafter_entry;
    using Display = rafter_display;
    // Made first, so that the table can chain and order them.
    make_ridge_question(this, QStringLiteral("Ridge parallel to length of building?"), {90, 2460, 3810, 735});
    // The section choice sits in Picture1, beside the cost panel at the same left edge.
    QFrame* sections = make_picture(this, "Picture1", 4080, 3480, 3570, 840);
    // Section one is checked at start, matching the title set below.
    make_option(sections, "Option3", rafter_section_title(1), 120, 90, 2700, 285)->setChecked(true);
    make_option(sections, "Option4", rafter_section_title(2), 120, 450, 2700, 285);

    const house_layout layout{.caption = QStringLiteral("Rafters"),
                              .width = 7740,
                              .height = 4470,
                              .panel_left = 4080,
                              .panel_height = 2460,
                              .panel_buttons_top = 2040,
                              .cost_title_top = 3300,
                              .exit_refreshes_menu = true,
                              .pitch_help = twips_rect{3120, 1680, 720, 285},
                              .blue_exit = true};
    const box_column inputs{90, 2100, 2280, 780, 600};
    const box_column prices{90, 2100, 2280, 1020, 3690};
    const box_column outputs{60, 1800, 1920, layout.panel_width() - 1980, 120};
    common::ui::calculator_design design = house_design(layout);
    // Picture1 holds the section choice here.
    design.panel.name = "Picture2";
    build(std::move(design),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                      {"text3", QStringLiteral("Overhang in inches"), inputs.row(2), &Entry::overhang},
                      {"Text4", QStringLiteral("Pitch of roof "), inputs.row(3), &Entry::pitch},
                      {"Text5", QStringLiteral("Spacing in inches"), inputs.row(4), &Entry::spacing}},
           .prices = {{"text6", QStringLiteral("Wood per foot"), prices.row(0), &Entry::wood_price,
                       house_price(&Costs::cost_wood_rafter_per_foot), false},
                      {"text7", QStringLiteral("Labor per foot"), prices.row(1), &Entry::labor_price,
                       house_price(&Costs::cost_wood_rafter_labor_per_foot), false}},
           .outputs = {{"Text8", QStringLiteral("Number of rafters"), outputs.row(0), &Display::count},
                       {"text9", QStringLiteral("Rafter length "), outputs.row(1), &Display::length},
                       {"Text10", QStringLiteral("Total wood feet"), outputs.row(2), &Display::wood_feet},
                       {"Text11", QStringLiteral("Rafter cost"), outputs.row(3), &Display::wood_cost},
                       {"Text12", QStringLiteral("Labor cost"), outputs.row(4), &Display::labor_cost}},
           .enter_links = {{"Text8", "text9"}, {"text9", "text1"}},
           .tab_order = {"text1", "text2", "text3", "Text4", "Text5", "Option1", "Option2", "Option3", "Option4",
                         "Command1", "Command4", "Command3"}});

    // The selected section's name as a title; nothing reads it.
    QLineEdit* title = make_text_box(this, "Text13", 90, 90, 3810, 375);
    title->setText(rafter_section_title(1));
    title->setFrame(false);
    title->setReadOnly(true);
    title->setFocusPolicy(Qt::NoFocus);
    QFont f = title->font();
    f.setPointSizeF(12);
    title->setFont(f);
    QPalette p = title->palette();
    p.setColor(QPalette::Text, QColor(255, 0, 0));
    // Its background takes the window colour, so it shows no box behind the red text.
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    title->setPalette(p);

    // Clicking "Yes" on the ridge question moves the focus to the wood price box.
    connect(findChild<QRadioButton*>("Option1"), &QRadioButton::clicked, this,
            [this] { box("text6")->setFocus(Qt::OtherFocusReason); });
    // toggled fires for the button going off as well as the one going on, so the check on on runs
    // choose_section once per change.
    for (const char* option : {"Option3", "Option4"})
        connect(findChild<QRadioButton*>(option), &QRadioButton::toggled, this, [this](bool on) {
            if (on) choose_section();
        });
}

rafter_entry rafter_calculator::typed() const {
    rafter_entry e = entry();
    // The ridge runs along the length when "Yes" is checked.
    e.ridge_along_length = chosen("Option1");
    e.section = section();
    return e;
}

// A new section starts with empty boxes; its stored figures and the other section's stay.
void rafter_calculator::choose_section() {
    box("Text13")->setText(rafter_section_title(section()));
    // Inputs and outputs become a single space; the two price boxes keep their values.
    for (const char* name :
         {"text1", "text2", "text3", "Text4", "Text5", "Text8", "text9", "Text10", "Text11", "Text12"})
        box(name)->setText(QStringLiteral(" "));
    box("text1")->setFocus(Qt::OtherFocusReason);
}

} // namespace estimator
