#pragma once

#include "core/class/dialog_presenter.h"

#include <QString>

// How every controller tells the user the outcome of an operation. Each call
// shows its dialog and returns at once. A dialog given an error key whose
// text has a help topic also offers "How do I fix this?", which opens the
// help center at that topic. Titles and messages arrive translated; the
// error key does not.
class CustomDefaultDialogs {
public:
    static void success(const QString& title, const QString& message, const QString& errorKey = QString());
    // A success that needs no answer: it closes by itself after a second
    // (kBriefMs) unless the user has closed it before.
    static void briefSuccess(const QString& title, const QString& message);
    // Also writes the error log (source "Dialog" or "Dialog(errorKey:<key>)").
    static void error(const QString& title, const QString& message, const QString& errorKey = QString());
    // An error whose message repeats what the user typed: the dialog shows
    // it, the log keeps `logged` in its place. A field that takes codes also
    // gets whatever is typed while it has the focus, a password included.
    static void errorOverTyped(const QString& title, const QString& message, const QString& logged,
                               const QString& errorKey = QString());
    static void warning(const QString& title, const QString& message, const QString& errorKey = QString());
    static void info(const QString& title, const QString& message);
    static void permissionDenied();

    static void _showDialog(const QString& title, const QString& message, DialogPresenter::Kind kind,
                            const QString& errorKey);

    static constexpr const char* kHelpCenterRoute = "/helpCenter";
    static constexpr int kBriefMs = 1000;
};
