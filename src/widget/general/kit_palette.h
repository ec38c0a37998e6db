#pragma once

// The palette lives with the other constants, where documents reach it too.
#include "core/constant/kit_palette.h"
