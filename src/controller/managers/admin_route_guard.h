#pragma once

#include <QString>

// The rule of the administrators' screens (users, login logs): only an
// administrator gets in. The menus hide their entries from everybody else;
// this keeps a route opened some other way closed as well.
namespace AdminRouteGuard {

// Empty for an administrator. Anybody else sees the permission-denied
// dialog and is sent to their own home (the sign-in page when nobody is
// signed in).
QString refusal(bool online);

}  // namespace AdminRouteGuard
