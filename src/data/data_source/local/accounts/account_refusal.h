#pragma once

#include <QString>

#include <stdexcept>

// A change of the chart that the store refuses before writing anything (a
// system account's code, a parent cycle, a delete of an account in use). The
// message is the Arabic text the user is shown; the error dialogs print it
// as it is: a user reads no programmer's word before it.
class AccountRefusal : public std::runtime_error {
public:
    explicit AccountRefusal(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
    // The text the error dialog shows.
    QString displayText() const { return message(); }
};
