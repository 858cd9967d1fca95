// SPDX-License-Identifier: MIT
#include "app/font_configuration.h"

// Windows keeps its fonts for every process: there is nothing to read ahead.
FontConfigurationReading::FontConfigurationReading() = default;
