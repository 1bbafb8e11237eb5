#pragma once

#include "toolkit/windowdescriptor.h"

// The descriptors of the windows of arith/ (toolkit/windowdescriptor.h).
std::vector<WindowDescriptor> arithWindows();
