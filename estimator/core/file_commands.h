#pragma once

#include "common/platform/file_commands.h"

namespace estimator {

using common::platform::ask_open_name;
using common::platform::ask_save_names;
using common::platform::chosen_name;
using common::platform::file_request;
using common::platform::program_directory;
using common::platform::save_name;
using common::platform::set_program_directory;
using common::platform::with_extension;

} // namespace estimator
