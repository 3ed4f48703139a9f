#pragma once

#include "common/model_hooks.h"

namespace estimator {

using common::hooks;
using common::model_hooks;

} // namespace estimator
