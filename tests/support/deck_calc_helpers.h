#pragma once

#include "tests/support/calculator_controls.h"
#include "tests/support/deck_program.h"
#include "trellan/model/estimate_module.h"

#include <QFrame>
#include <QImage>
#include <vector>

// What the deck calculator tests share: the record and the cost table the windows work on, and the framing
// prices their examples are worked out at.
namespace calc_test {

inline trellan::deck_estimate& record() {
    return trellan::estimate_module::estimate();
}
inline trellan::deck_unit_costs& table() {
    return trellan::estimate_module::costs();
}

// The framing lumber prices of the examples, $ a foot: each size its own, so that a wrong size shows in the cost.
inline void set_framing_prices() {
    table().costform_framing_2x4_wood_per_foot = 0.5f;
    table().costform_framing_2x6_wood_per_foot = 1.25f;
    table().costform_framing_2x8_wood_per_foot = 1.75f;
    table().costform_framing_2x10_wood_per_foot = 2.5f;
    table().costform_framing_2x12_wood_per_foot = 3.25f;
    table().costform_framing_4x4_wood_per_foot = 4.5f;
    table().costform_framing_4x6_wood_per_foot = 5.75f;
    table().costform_framing_labor_per_foot = 0.75f;
}

// The pixels of a picture, as the window shows it, that hold something drawn: inside its border, neither its own
// face nor white, and under none of the controls standing over it.
inline int ink_in_picture(CalculatorFrame& w, const char* picture, const std::vector<const char*>& over,
                          here where = here::current()) {
    QWidget* p = control(w, picture, where);
    const auto* frame = qobject_cast<const QFrame*>(p);
    const QRect inside = (frame ? frame->contentsRect() : p->rect()).translated(p->mapTo(&w, QPoint(0, 0)));
    std::vector<QRect> left_out;
    for (const char* name : over) {
        const QWidget* c = control(w, name, where);
        left_out.push_back(QRect(c->mapTo(&w, QPoint(0, 0)), c->size()));
    }
    QImage shot = w.grab().toImage();
    if (shot.size() != w.size()) shot = shot.scaled(w.size());
    const QRgb face = p->palette().color(QPalette::Window).rgb();
    int ink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QPoint at(x, y);
            bool under_control = false;
            for (const QRect& r : left_out)
                under_control = under_control || r.contains(at);
            const QRgb c = shot.pixel(at);
            if (!under_control && c != face && c != qRgb(255, 255, 255)) ++ink;
        }
    return ink;
}

} // namespace calc_test
