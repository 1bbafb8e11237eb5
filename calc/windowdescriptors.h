#pragma once

#include "toolkit/windowdescriptor.h"

// The descriptors of the windows of calc/ (toolkit/windowdescriptor.h).
std::vector<WindowDescriptor> calcWindows();
