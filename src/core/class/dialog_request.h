#pragma once

#include "core/class/dialog_presenter.h"

// A plain dialog: its kind, title and message, the accepting button, the
// cancelling one (empty: none) and the tag tests and callers match on. Set
// the request's other options on what this returns.
inline DialogPresenter::Request dialogRequest(DialogPresenter::Kind kind, const QString& title,
                                              const QString& message, const QString& confirm,
                                              const QString& cancel = {}, const QString& id = {}) {
    return {.kind = kind, .title = title, .message = message, .confirmText = confirm, .cancelText = cancel, .id = id};
}
