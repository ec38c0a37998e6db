/*
 * Looks a route up by name in appRoutes() and runs its binding on a copy, so trimming the
 * controllers to those in `only` leaves the table itself unchanged.
 */
#include "support/route_binding.h"

#include "routes/app_routes.h"

#include <gtest/gtest.h>

bool bindAsRoute(const QString& route, const QStringList& only) {
    for (const AppRoute& r : appRoutes()) {
        if (r.name != route) continue;
        AppRoute bound = r;
        if (!only.isEmpty()) {
            bound.controllers.clear();
            for (const ControllerSpec& c : r.controllers)
                if (only.contains(c.className)) bound.controllers.append(c);
            // A mismatch fails the test, yet the controllers that did match are still bound.
            EXPECT_EQ(bound.controllers.size(), only.size()) << route.toStdString() << " registers no such controller";
        }
        bound.runBinding();
        return true;
    }
    return false;
}
