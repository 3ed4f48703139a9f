#include "common/ui/control_names.h"

#include <QAction>
#include <QMenu>
#include <QVariant>
#include <QWidget>
#include <map>
#include <set>
#include <vector>

namespace common::ui {

namespace {
bool named_by_us(const QObject* control) {
    const QString name = control->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}
} // namespace

QStringList repeated_names(const QWidget* window) {
    std::map<QString, std::vector<const QObject*>> named;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (named_by_us(w)) named[w->objectName()].push_back(w);
    // An item that opens a submenu is that submenu, counted as its widget.
    for (const QAction* a : window->findChildren<QAction*>())
        if (named_by_us(a) && !a->menu()) named[a->objectName()].push_back(a);
    QStringList repeated;
    for (const auto& [name, controls] : named) {
        if (controls.size() < 2) continue;
        // A control array is one name, each of its controls told apart by an index of its own.
        std::set<int> indexes;
        for (const QObject* c : controls)
            if (const QVariant index = c->property("index"); index.isValid()) indexes.insert(index.toInt());
        if (indexes.size() != controls.size()) repeated << name;
    }
    return repeated;
}

void refuse_repeated_names(const QWidget* window) {
    const QStringList repeated = repeated_names(window);
    if (!repeated.isEmpty())
        qFatal("%s has two controls named %s", qPrintable(window->objectName()),
               qPrintable(repeated.join(QLatin1String(", "))));
}

void refuse_unknown_name(const QWidget* window, const char* name) {
    qFatal("%s has no control %s", qPrintable(window->objectName()), name ? name : "(no name)");
}

} // namespace common::ui
