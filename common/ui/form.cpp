#include "common/ui/form.h"

#include "common/platform/system.h"
#include "common/ui/geometry.h"

#include <QCloseEvent>

namespace common::ui {

FormBase::FormBase() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormBase::show_form() {
    show();
    raise();
    activateWindow();
}

bool FormBase::unload(CloseReason reason) {
    if (unloading_) return true;
    if (!platform::program_ending()) {
        if (!query_unload(reason)) return false;
        form_unload(reason);
    }
    unloading_ = true;
    release();
    hide();
    deleteLater();
    return true;
}

void FormBase::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    // The window goes away only through unload, so that every close path runs the same handlers.
    event->ignore();
    unload(CloseReason::user);
}

void FormBase::set_client_size_twips(int width, int height) {
    setFixedSize(twips(width), twips(height));
}

void FormBase::set_sizable_client_twips(int width, int height) {
    resize(twips(width), twips(height));
}

} // namespace common::ui
