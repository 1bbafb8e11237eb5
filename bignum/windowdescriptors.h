#pragma once

#include "toolkit/windowdescriptor.h"

// The descriptors of the windows of bignum/ (toolkit/windowdescriptor.h).
std::vector<WindowDescriptor> bignumWindows();
