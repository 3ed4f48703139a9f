#pragma once

#include "common/platform/printer.h"
#include "tests/support/doubles.h"

#include <QStringList>

// Printed lines written out for comparison: a piece at a tab column as "[n]text", a piece at the line start as
// its text alone, so the columns and every blank of the texts show.
namespace test_support {

inline QString shown(const common::platform::PrintLine& line) {
    QString out;
    for (const common::platform::PrintPiece& piece : line)
        out += (piece.column > 0 ? QStringLiteral("[%1]").arg(piece.column) : QString()) + piece.text;
    return out;
}

template <class Lines> QStringList shown_lines(const Lines& lines) {
    QStringList out;
    for (const auto& line : lines)
        out << shown(line.pieces);
    return out;
}

// Every page of a recorded document, one list of lines each.
inline QList<QStringList> shown_pages(const RecordedDocument& doc) {
    QList<QStringList> out;
    for (const auto& page : doc.pages)
        out << shown_lines(page);
    return out;
}

inline QStringList shown_document(const RecordedDocument& doc) {
    QStringList out;
    for (const QStringList& page : shown_pages(doc))
        out << page;
    return out;
}

} // namespace test_support
