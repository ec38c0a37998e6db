#pragma once

#include "routes/app_route.h"

// Routes that both tables hold with the same page and binding.
AppRoute splashRoute();
AppRoute helpCenterRoute();
