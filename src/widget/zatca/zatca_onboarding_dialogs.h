#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// The questions and the answer of an e-invoicing activation, alike on both
// systems: each page passes its own message and what a yes does.
namespace ZatcaOnboardingDialogs {

// "Confirm Activation" before the code is sent.
void askToActivate(const QString& message, std::function<void()> onYes);
// Before an activation replaces the one in place: the message, then under it
// the current company (when known) and the invoice counter.
void askToReactivate(const QString& message, const QString& company, const QString& icv, std::function<void()> onYes);
// The activation succeeded; Done goes back from the page (while it stands).
void showActivated(const QString& message, QPointer<QWidget> page);

}  // namespace ZatcaOnboardingDialogs
