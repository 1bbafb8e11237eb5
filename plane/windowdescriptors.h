#pragma once

#include "common/windowdescriptor.h"

// The descriptors of the windows of plane/ (common/windowdescriptor.h).
std::vector<WindowDescriptor> planeWindows();
