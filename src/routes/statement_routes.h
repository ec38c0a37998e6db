#pragma once

#include "routes/app_route.h"

// The party statement screens, opened from the customer and supplier lists
// with {"type", "id"}; every opening starts with a fresh controller.
namespace StatementRoutes {
AppRoute localStatementView();
AppRoute onlineStatementView();
}  // namespace StatementRoutes
