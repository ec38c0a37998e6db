/*
 * Converts a bank account from and to a map: the base class handles the holder's fields through
 * readShared and writeShared, and the code here adds the bank's own seven.
 */
#include "data/model/bank_model.h"

#include "core/functions/json_read.h"

// A bank value that is neither text nor null is refused by JsonRead::string with an exception, so
// the caller gets no half-filled account.
BankModel BankModel::fromJson(const QVariantMap& json) {
    BankModel r;
    r.readShared(json);
    r.bankNameAr = JsonRead::string(json, QStringLiteral("bank_name_ar"));
    r.bankNameEn = JsonRead::string(json, QStringLiteral("bank_name_en"));
    r.accountNumber = JsonRead::string(json, QStringLiteral("account_number"));
    r.iban = JsonRead::string(json, QStringLiteral("iban"));
    r.swiftCode = JsonRead::string(json, QStringLiteral("swift_code"));
    r.branchName = JsonRead::string(json, QStringLiteral("branch_name"));
    r.accountType = JsonRead::string(json, QStringLiteral("account_type"));
    return r;
}

// The keys must stay the same as those in fromJson, otherwise a value written here is not found
// when the map is read back.
QVariantMap BankModel::toJson() const {
    QVariantMap m;
    writeShared(m);
    m.insert(QStringLiteral("bank_name_ar"), JsonRead::value(bankNameAr));
    m.insert(QStringLiteral("bank_name_en"), JsonRead::value(bankNameEn));
    m.insert(QStringLiteral("account_number"), JsonRead::value(accountNumber));
    m.insert(QStringLiteral("iban"), JsonRead::value(iban));
    m.insert(QStringLiteral("swift_code"), JsonRead::value(swiftCode));
    m.insert(QStringLiteral("branch_name"), JsonRead::value(branchName));
    m.insert(QStringLiteral("account_type"), JsonRead::value(accountType));
    return m;
}
