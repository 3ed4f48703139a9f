#include "common/ui/main_window_frame.h"

#include "common/openers.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"

#include <QAction>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <utility>

namespace common::ui {

using common::platform::Answer;
using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;

materials_list::materials_list(QWidget* parent, std::function<void(int entry)> choose)
    : QListWidget(parent), choose_(std::move(choose)) {
    setObjectName(QString::fromLatin1(materials_list_name));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new tab_stops_delegate(this));
    // The lines fit at their tab stops; the item size the view guesses for them does not know the stops.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true); // one line each: the view sizes one, not all of them
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose_(row(item)); });
}

void materials_list::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool choosing = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!choosing || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QListWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // The highlighted entry, as a click would choose it; with none highlighted the key chooses nothing.
    const QList<QListWidgetItem*> highlighted = selectedItems();
    if (!highlighted.isEmpty()) choose_(row(highlighted.first()));
}

QAction* add_menu_action(QWidget* window, QMenu* menu, const char* name, const QString& caption,
                         const QKeySequence& keys) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        window->addAction(a);
    }
    return a;
}

QMenu* add_submenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

void show_with_hourglass(const QString& window) {
    if (!can_show(window)) return;
    common::platform::hourglass();
    show_window(window);
}

void set_check_mark(QAction* item, std::int16_t flag) {
    if (flag == 0) item->setChecked(false);
    if (flag == 1) item->setChecked(true);
}

QAction* add_trade_item(QWidget* window, QMenu* functions, const char* name, const QString& caption,
                        const QString& calculator) {
    QAction* a = add_menu_action(window, functions, name, caption);
    a->setCheckable(true);
    QObject::connect(a, &QAction::triggered, window, [a, calculator](bool checked) {
        a->setChecked(!checked);
        show_window(calculator);
    });
    return a;
}

void centre_on_screen(QWidget* window) {
    if (const QScreen* shown_on = window->screen())
        window->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), shown_on->availableGeometry()));
}

bool ask_exit_questions(const exit_question_texts& texts, std::int16_t& exit_after_save,
                        const std::function<bool()>& save_estimate) {
    if (message(texts.exit, Buttons::yes_no, Icon::none, texts.exit_title) != Answer::yes) return false;
    const Answer save = message(texts.save, Buttons::yes_no_cancel, Icon::none, texts.save_title);
    if (save == Answer::cancel) return false;
    if (save == Answer::yes) {
        exit_after_save = 1;
        const bool saved = save_estimate();
        if (!saved) exit_after_save = 0;
        return saved;
    }
    common::platform::end_program();
    return true;
}

} // namespace common::ui
