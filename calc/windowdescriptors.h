#pragma once

#include "common/windowdescriptor.h"

// The descriptors of the windows of calc/ (common/windowdescriptor.h).
std::vector<WindowDescriptor> calcWindows();
