/*
 * Builds the pieces of tab-separated item lines: a run of tab characters, and a line that joins
 * label, quantity, labour and cost with a chosen number of tabs between each.
 */
#include "estimator/totals/item_line.h"

namespace estimator {

QString tabs(int n) {
    return QString(n, QLatin1Char('\t'));
}

QString item_line(const QString& label, int t1, const QString& quantity, int t2, const QString& labour, int t3,
                  const QString& cost) {
    QString line;
    line.reserve(label.size() + quantity.size() + labour.size() + cost.size() + t1 + t2 + t3);
    line += label;
    line += tabs(t1);
    line += quantity;
    line += tabs(t2);
    line += labour;
    line += tabs(t3);
    line += cost;
    return line;
}

} // namespace estimator
