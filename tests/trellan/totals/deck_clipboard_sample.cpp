// Writes the clipboard text of a small deck estimate to standard output, byte for byte, for the spreadsheet
// reading check (check_deck_clipboard_columns.py).
#include "tests/trellan/totals/small_deck_estimate.h"
#include "trellan/totals/clipboard_text.h"

#include <cstdio>

int main() {
    const QByteArray bytes = trellan::clipboard_text(small_deck_estimate(), QStringLiteral("Hansen deck"),
                                                     QStringLiteral("Friday, May 01, 2026"))
                                 .text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}
