#pragma once

#include "routes/app_route.h"

// The route tables. localRoutes() and onlineRoutes() are built on first use
// and the same lists afterwards; appRoutes() is what the root hands to the
// navigator: its own two routes, then the online table, then the local one.
const QList<AppRoute>& localRoutes();
const QList<AppRoute>& onlineRoutes();
QList<AppRoute> appRoutes();
