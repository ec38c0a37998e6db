#pragma once

#include <QString>
#include <QStringList>

// Registers what the named route registers when it opens, by the route's own
// binding kind, for a test that builds one of the route's dialogs or parts
// without opening its page; only, when given, keeps those controller classes.
// The registrations belong to the current route (none in most tests) and go
// at the fixture's registry reset. False when the tables hold no such route.
bool bindAsRoute(const QString& route, const QStringList& only = {});
