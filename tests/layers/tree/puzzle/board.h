// SPDX-License-Identifier: MIT
// A puzzle header that reaches up to the platform.
#pragma once

#include "platform/rect.h"
