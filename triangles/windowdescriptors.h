#pragma once

#include "toolkit/windowdescriptor.h"

// The descriptors of the windows of triangles/ (toolkit/windowdescriptor.h).
std::vector<WindowDescriptor> trianglesWindows();
