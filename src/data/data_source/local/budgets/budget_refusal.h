#pragma once

#include <QString>

#include <stdexcept>

// A budget write the store refuses before touching the tables (editing an
// active or closed budget, deleting one that is no longer a draft). Shown
// as it is: a user reads no programmer's word before it.
class BudgetRefusal : public std::runtime_error {
public:
    explicit BudgetRefusal(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
    QString displayText() const { return message(); }
};
