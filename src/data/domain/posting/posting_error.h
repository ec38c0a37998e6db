#pragma once

#include <QString>

#include <stdexcept>

// Why an automatic posting (or a balance query) failed. The message is the
// text the user or the console is given, in the interface's language.
class PostingError : public std::runtime_error {
public:
    explicit PostingError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};
