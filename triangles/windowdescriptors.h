#pragma once

#include "common/windowdescriptor.h"

// The descriptors of the windows of triangles/ (common/windowdescriptor.h).
std::vector<WindowDescriptor> trianglesWindows();
