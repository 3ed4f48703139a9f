#pragma once

#include <QDate>
#include <QString>

namespace common {

// Shows a number through a display pattern such as "#,###,###.00" or "$#,###,###" (see patterns.cpp).
QString format_pattern(double value, const QString& pattern);

// The pattern every date is shown through.
inline const QString long_date_pattern = QStringLiteral("dddd, mmmm dd, yyyy");

// English day and month names whatever the user's locale.
QString format_date(const QDate& date, const QString& pattern = long_date_pattern);

} // namespace common
