#pragma once

#include <QString>

#include <stdexcept>

// A cost-center write the store refuses before touching the table (a taken
// code, a parent below the center itself, a delete of a center in use). The
// error dialogs show it as it is: a user reads no programmer's word before it.
class CostCenterRefusal : public std::runtime_error {
public:
    explicit CostCenterRefusal(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
    QString displayText() const { return message(); }
};
