#pragma once

#include "common/item_lines.h"

#include <QList>
#include <QStringList>

class QListWidget;

namespace common::ui {

// Fills `list` with `lines` (`pieces[i]` those of `lines[i]`, kept under line_pieces_role; a line without is one
// label): the one way a window fills a list, the first time as every time after. What the user chose stays chosen,
// so that a key or a click after a refill acts where it would have before: the entry the keyboard outlined (the
// current one) and the one selected, each found again by what it names, and the list scrolled as it was. An entry
// names its label piece where it has pieces (its figures change, its name does not), else its whole text; of
// several naming the same, the n-th stays the n-th. An entry no longer listed is chosen no more, as in a list just
// opened. Nothing is clicked or chosen for the user.
void fill_keeping_choice(QListWidget* list, const QStringList& lines, const QList<line_pieces>& pieces = {});
// The same for a list that now shows another estimate: what the user chose in the one it replaced is no choice in
// this one, even where both list the same. Nothing is outlined or selected, and the list is scrolled to its start, as
// a list just opened is.
void fill_afresh(QListWidget* list, const QStringList& lines, const QList<line_pieces>& pieces = {});

} // namespace common::ui
