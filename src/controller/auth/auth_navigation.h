#pragma once

#include <QString>

namespace AuthNavigation {

// Replaces the whole route stack by route on the next turn of the event
// loop. The screens of this feature leave from inside their own callbacks;
// replacing the stack there would delete the calling controller under its
// own feet, so the change waits until the callback has returned.
void replaceStackLater(const QString& route);

// "Error" in the interface language: the title of every sign-in and set-up failure.
QString errorTitle();

}  // namespace AuthNavigation
