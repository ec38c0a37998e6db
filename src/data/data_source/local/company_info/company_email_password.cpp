/*
 * Translates between the text of a password column and names in the secret store, and passes reads
 * and writes on to that store.
 */
#include "data/data_source/local/company_info/company_email_password.h"

#include "core/services/secret_store.h"

namespace CompanyEmailPassword {

// The bare prefix, 13 characters long, names no secret and counts as a plain value;
// "secret-store:email_password" is a reference to email_password.
bool isReference(const QString& columnValue) {
    return columnValue.startsWith(QLatin1String(kReferencePrefix)) &&
           columnValue.size() > int(qstrlen(kReferencePrefix));
}

QString secretName(const QString& columnValue) {
    return isReference(columnValue) ? columnValue.mid(int(qstrlen(kReferencePrefix))) : QString();
}

QString referenceTo(const QString& name) { return QLatin1String(kReferencePrefix) + name; }

QString reveal(const QString& columnValue) {
    if (!isReference(columnValue)) return columnValue;
    return SecretStore::instance().read(secretName(columnValue));
}

bool store(const QString& name, const QString& text) { return SecretStore::instance().write(name, text); }

}  // namespace CompanyEmailPassword
