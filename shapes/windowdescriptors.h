#pragma once

#include "toolkit/windowdescriptor.h"

// The descriptors of the windows of shapes/ (toolkit/windowdescriptor.h).
std::vector<WindowDescriptor> shapesWindows();
