#pragma once

#include "common/windowdescriptor.h"

// The descriptors of the windows of arith/ (common/windowdescriptor.h).
std::vector<WindowDescriptor> arithWindows();
