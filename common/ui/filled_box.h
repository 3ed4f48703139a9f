#pragma once

#include <QLineEdit>
#include <QString>

namespace common::ui {

// A box that remembers the text the window put into it, so that only what the user changed is stored back: an
// untouched value keeps all its digits, and one that changed in the record meanwhile is not overwritten.
class filled_box {
public:
    explicit filled_box(QLineEdit* box) : box_(box) {}
    void fill(const QString& text) {
        // A box the keyboard brought the focus to (its whole text selected) stays ready to be typed over.
        const bool typed_over = box_->hasFocus() && box_->selectedText() == box_->text();
        box_->setText(text);
        if (typed_over)
            box_->selectAll();
        else
            box_->setCursorPosition(0); // a long text shows its start, as a box does that the user has not entered
        filled_ = text;
    }
    bool edited() const { return box_->text() != filled_; }
    // What the box shows has just been stored, so it is what the record holds now: a text typed back over it
    // later (the one the window opened with, say) is an edit in its turn.
    void mark_stored() { filled_ = box_->text(); }
    QLineEdit* box() const { return box_; }

private:
    QLineEdit* box_;
    QString filled_;
};

} // namespace common::ui
