#pragma once

#include "core/class/dialog_presenter.h"

#include <QObject>

#include <functional>

// A yes/no question whose answer belongs to an object that may be gone by the
// time the user answers (a closed page, a released controller). The request's
// kind is set to Confirm; without a registered presenter nothing is shown and
// nothing runs.
namespace ConfirmQuestion {

// Runs answer with the user's choice, unless owner has been destroyed.
void ask(DialogPresenter::Request request, QObject* owner, std::function<void(bool yes)> answer);
// Runs onYes when the question is accepted, unless owner has been destroyed.
void thenRun(DialogPresenter::Request request, QObject* owner, std::function<void()> onYes);

}  // namespace ConfirmQuestion
