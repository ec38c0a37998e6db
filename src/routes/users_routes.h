#pragma once

#include "routes/app_route.h"

// The routes of the users and login-log screens. Administrators only: the
// menus hide their entries from everybody else, and the route refuses
// anybody else who opens it some other way.
namespace UsersRoutes {

Middleware adminOnly(bool online);

AppRoute localViewManagers();
AppRoute localAddManagers();
AppRoute localEditManagers();
AppRoute localLoginLog();
AppRoute onlineViewManagers();
AppRoute onlineAddManagers();
AppRoute onlineEditManagers();
AppRoute onlineLoginLog();

}  // namespace UsersRoutes
