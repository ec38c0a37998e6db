#pragma once

#include "core/class/later_navigation.h"

// Leaving a user form from inside its own save.
namespace ManagersNavigation = LaterNavigation;
