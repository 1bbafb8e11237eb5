#pragma once

#include "common/windowdescriptor.h"

// The descriptors of the windows of bignum/ (common/windowdescriptor.h).
std::vector<WindowDescriptor> bignumWindows();
