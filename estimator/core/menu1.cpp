/*
 * Gives the menu1 form its window title when it is constructed.
 */
#include "estimator/core/menu1.h"

namespace estimator {

menu1::menu1() { setWindowTitle(QStringLiteral("estimator")); }

} // namespace estimator
