#pragma once

#include "toolkit/windowdescriptor.h"

// The descriptors of the windows of app/ (toolkit/windowdescriptor.h).
std::vector<WindowDescriptor> appWindows();
