#pragma once

#include "common/model_hooks.h"

namespace trellan {

using common::hooks;
using common::model_hooks;

} // namespace trellan
