#pragma once

#include <QString>

#include <stdexcept>

// A budget write the store refuses before touching the tables (editing an
// active or closed budget, deleting one that is no longer a draft). Shown
// after "Exception: ", as the rest of the program shows thrown texts.
class BudgetRefusal : public std::runtime_error {
public:
    explicit BudgetRefusal(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
    QString displayText() const { return QStringLiteral("Exception: ") + message(); }
};
