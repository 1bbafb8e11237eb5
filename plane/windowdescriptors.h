#pragma once

#include "toolkit/windowdescriptor.h"

// The descriptors of the windows of plane/ (toolkit/windowdescriptor.h).
std::vector<WindowDescriptor> planeWindows();
