#pragma once

class QWidget;

namespace estimator {

// The grey face some unit-cost windows have behind their labels.
void set_grey_background(QWidget* window);

} // namespace estimator
