#pragma once

#include "estimator/calc_common/house_calculator.h"

#include <QRadioButton>

namespace estimator {

// The house calculator frame as the roof, finish and services windows use it: a computing step may send the
// focus to the box the user has to mend.
template <class Entry, class Display> class finish_calculator : public house_calculator<Entry, Display> {
protected:
    void present(const Display& d) {
        this->show(d);
        if (d.focus) this->control(d.focus)->setFocus(Qt::OtherFocusReason);
    }
    bool chosen(const char* option) const {
        return this->template findChild<QRadioButton*>(QString::fromLatin1(option))->isChecked();
    }
};

} // namespace estimator
