#include "data/model/cash_statement_holder.h"

#include "core/functions/json_read.h"

CashStatementHolder CashStatementHolder::fromJson(CashKind kind, const QVariantMap& record) {
    const auto textOf = [&record](const char* key) {
        const QVariant v = record.value(QString::fromLatin1(key));
        return JsonRead::isNull(v) ? QString() : v.toString();
    };
    const bool treasury = kind == CashKind::Treasury;
    CashStatementHolder h;
    h.id = textOf("id");
    h.nameAr = textOf(treasury ? "name_ar" : "bank_name_ar");
    h.nameEn = textOf(treasury ? "name_en" : "bank_name_en");
    h.accountNumber = textOf("account_number");
    return h;
}
