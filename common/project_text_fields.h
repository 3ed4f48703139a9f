#pragma once

#include "common/text_grid.h"

#include <QString>
#include <array>

namespace common {

// Where an estimate keeps its project's texts, listed once in the program's catalogue: the project and print
// dialogs, the totals, the reports and the reset reach them through here.
template <class Record> struct project_text_fields {
    QString Record::*name;
    float Record::*square_feet;
    QString Record::*customer_name;
    QString Record::*address;
    QString Record::*city;
    QString Record::*state;
    QString Record::*zip_code;
    QString Record::*phone;
    QString Record::*fax;

    // The address block the printout gives, the customer to the fax; a new project blanks it with the name.
    std::array<QString Record::*, 7> printed_address() const {
        return {customer_name, address, city, state, zip_code, phone, fax};
    }
    // The block the clipboard text gives: no customer, no zip code.
    std::array<QString Record::*, 5> clipboard_address() const { return {address, city, state, phone, fax}; }
};

// A user list of the estimate: its rows, the copy its window edits, and the total the recomputation stores for it.
template <class Record> struct user_list_fields {
    text_grid<241, 5> Record::*rows;
    text_grid<241, 5> Record::*scratch;
    float Record::*total;
};

} // namespace common
