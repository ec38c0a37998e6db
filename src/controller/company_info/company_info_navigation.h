#pragma once

#include "core/class/later_navigation.h"

// Leaving a company form from inside its own save.
namespace CompanyInfoNavigation = LaterNavigation;
