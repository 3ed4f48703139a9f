#pragma once

#include "estimator/calc_common/house_calculator.h"

#include <QLabel>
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
    QRadioButton* option(const char* name) const {
        return this->template findChild<QRadioButton*>(QString::fromLatin1(name));
    }
    QLabel* label(const char* name) const { return this->template findChild<QLabel*>(QString::fromLatin1(name)); }
    // The label the table made beside a box, under the name the window's code knows it by.
    QLabel* name_label(const char* box, const char* name) const {
        QLabel* l = label(("label_" + QByteArray(box)).constData());
        l->setObjectName(QString::fromLatin1(name));
        return l;
    }
};

} // namespace estimator
