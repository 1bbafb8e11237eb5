#pragma once

#include "common/windowdescriptor.h"

// The descriptors of the windows of shapes/ (common/windowdescriptor.h).
std::vector<WindowDescriptor> shapesWindows();
