#pragma once

// Shared with other test folders: it lives in the support library.
#include "support/recording_print_output.h"
