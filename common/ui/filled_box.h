#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace common::ui {

// A box that remembers the text the window put into it, so that only what the user changed is stored back: an
// untouched value keeps all its digits, and one that changed in the record meanwhile is not overwritten.
class filled_box {
public:
    // A box showing its start leaves the caret there after a fill; otherwise the caret goes to the end, as typing
    // after a fill goes on from the text.
    enum class caret { at_start, at_end };
    explicit filled_box(QLineEdit* box, caret after_fill = caret::at_start) : box_(box), caret_(after_fill) {}
    void fill(const QString& text) {
        filled_ = text;
        stored_ = false;
        // Nothing to show anew: the caret, the selection and what the next key replaces stay as the user left them.
        if (box_->text() == text) return;
        // A box the keyboard brought the focus to (its whole text selected) stays ready to be typed over, also while
        // its window is inactive (the selection outlives the window's deactivation, not a move to another box).
        const bool typed_over = !box_->text().isEmpty() && box_->selectedText() == box_->text();
        box_->setText(text);
        if (typed_over)
            box_->selectAll();
        else if (caret_ == caret::at_start)
            box_->setCursorPosition(0); // a long text shows its start, as a box does that the user has not entered
    }
    // Shows `text` where the box still holds what the window last put there; a box the user typed into keeps it.
    void refill(const QString& text) {
        if (!edited()) fill(text);
    }
    bool edited() const { return box_->text() != filled_; }
    // What the box shows has just been stored, so it is what the record holds now: a text typed back over it
    // later (the one the window opened with, say) is an edit in its turn.
    void mark_stored() {
        filled_ = box_->text();
        stored_ = true;
    }
    // The box shows, untouched since, what the user typed and a step stored (rather than what the window filled).
    bool shows_stored_typing() const { return stored_ && !edited(); }
    QLineEdit* box() const { return box_; }

private:
    QLineEdit* box_;
    caret caret_;
    QString filled_;
    bool stored_ = false;
};

} // namespace common::ui
