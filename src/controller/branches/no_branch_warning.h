#pragma once

#include "core/class/dialog_presenter.h"

#include <QString>

// The warning an online form shows when this device has no default branch
// yet: it offers the branch set-up help and, once closed, leads back to the
// online home, since nothing the form saves could name a branch.
namespace NoBranchWarning {

// Shows the warning (id names the dialog for tests and the help link) unless
// a branch is stored; true when it was shown.
bool showIfMissing(const QString& id);
// The warning itself, without its answer: id names it, withHelp adds the
// branch set-up help link.
DialogPresenter::Request request(const QString& id, bool withHelp = true);

}  // namespace NoBranchWarning
