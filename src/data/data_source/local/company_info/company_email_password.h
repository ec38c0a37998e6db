#pragma once

#include <QString>

// The mailbox app password of a company row never lies in the table in
// clear: the secret store holds it and the column holds a reference to it
// ("secret-store:<name>"). A column that holds anything else is a password
// an older installation wrote in clear, and is read as it stands.
//
// The company record (the lowest id) keeps its password under the name the
// e-mail sender reads; any other row gets a name of its own, so editing a
// second row never changes what the mail goes out with.
namespace CompanyEmailPassword {

inline constexpr const char* kReferencePrefix = "secret-store:";
// The store's name for the company record's password (what the local e-mail
// sender reads).
inline constexpr const char* kCompanySecret = "email_password";

bool isReference(const QString& columnValue);
// The name a reference points at; empty for a plain value.
QString secretName(const QString& columnValue);
QString referenceTo(const QString& secretName);

// The clear text of a column value: the store's text for a reference (empty
// when the store has none), the value itself otherwise.
QString reveal(const QString& columnValue);

// Writes text under name; false when the store refused.
bool store(const QString& name, const QString& text);

}  // namespace CompanyEmailPassword
