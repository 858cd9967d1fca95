// SPDX-License-Identifier: MIT
#include <fontconfig/fontconfig.h>

#include "app/font_configuration.h"

// FcInit reads the configuration files and the font caches into fontconfig's current
// configuration, which every later call (Qt's too) uses.
FontConfigurationReading::FontConfigurationReading() : reader_([] { FcInit(); }) {}
