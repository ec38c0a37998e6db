#pragma once

#include <QString>

// Messages of the user screens that the text table has no key for.
namespace ManagersTexts {

// Why a change to the last active administrator is refused.
QString lastAdminMessage();
// Why a deactivation or a deletion did not happen.
QString deleteFailedMessage();

}  // namespace ManagersTexts
