#pragma once

#include "common/platform/printer.h"
#include "tests/support/doubles.h"

#include <QRegularExpression>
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

// The words of each page of a PDF's text, in the order they were printed (the type's ligatures read back as their
// letters), and of each page of a recorded document, for comparing the two.
inline QList<QStringList> words_of(const QStringList& page_texts) {
    QList<QStringList> out;
    for (const QString& page : page_texts)
        out << page.normalized(QString::NormalizationForm_KC)
                   .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return out;
}
inline QList<QStringList> words_of(const RecordedDocument& doc) {
    QList<QStringList> out;
    for (const QStringList& page : shown_pages(doc)) {
        QStringList words;
        for (QString line : page)
            words << line.replace(QRegularExpression(QStringLiteral("\\[\\d+\\]")), QStringLiteral(" "))
                         .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        out << words;
    }
    return out;
}

} // namespace test_support
