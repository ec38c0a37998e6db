#pragma once

#include "data/model/managers_model.h"

#include <QMetaType>

// Lets a user record travel as a route argument ({"managersModel": record}).
Q_DECLARE_METATYPE(ManagersModel)
