// SPDX-License-Identifier: MIT
// A view header that the layers allow.
#pragma once

#include "puzzle/board.h"
