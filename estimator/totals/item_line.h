#pragma once

#include "estimator/core/storing.h"

#include <QString>

namespace estimator {

// The pieces every line of the totals window and of the clipboard text is made of.
QString tabs(int n);

// A quantity: whole number with thousands grouping; below one half it shows nothing.
inline QString count(double value) {
    return format(value, "#,###,###");
}

// A dollar amount rounded to whole dollars; zero shows as "$".
inline QString dollars(double value) {
    return format(value, "$#,###,###");
}

// Label, T1 tabs, quantity text, T2 tabs, labour, T3 tabs, cost: a missing piece is an empty text.
QString item_line(const QString& label, int t1, const QString& quantity, int t2, const QString& labour, int t3,
                  const QString& cost);

} // namespace estimator
