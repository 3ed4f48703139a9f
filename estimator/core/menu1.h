/*
 * Declares menu1 as a common::ui::Form parameterised on itself.
 */
#pragma once

#include "common/ui/form.h"

namespace estimator {

class menu1 : public common::ui::Form<menu1> {
public:
    menu1();
};

} // namespace estimator
