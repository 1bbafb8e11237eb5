#pragma once

#include "common/windowdescriptor.h"

// The descriptors of the windows of statistics/ (common/windowdescriptor.h).
std::vector<WindowDescriptor> statisticsWindows();
