#pragma once

#include "common/windowdescriptor.h"

// The descriptors of the windows of app/ (common/windowdescriptor.h).
std::vector<WindowDescriptor> appWindows();
