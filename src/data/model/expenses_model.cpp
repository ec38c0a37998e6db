#include "data/model/expenses_model.h"

#include "core/functions/json_read.h"

namespace {

std::optional<QString> expenseText(const QVariantMap& json, const char* key) {
    const QVariant v = json.value(QString::fromLatin1(key));
    if (JsonRead::isNull(v)) return std::nullopt;
    return JsonRead::textOf(v);
}

QVariant expenseValue(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }

}  // namespace

ExpensesModel ExpensesModel::fromJson(const QVariantMap& json) {
    ExpensesModel m;
    m.id = expenseText(json, "id").value_or(QString());
    m.branchId = expenseText(json, "branch_id");
    m.expenseTitle = expenseText(json, "expense_title");
    m.expenseDescription = expenseText(json, "expense_description");
    m.expenseAmount = expenseText(json, "expense_amount").value_or(QString());
    m.expenseCategory = expenseText(json, "expense_category");
    m.expenseDate = expenseText(json, "expense_date");
    m.expenseInvoice = expenseText(json, "expense_invoice");
    m.expenseCreatedAt = expenseText(json, "expense_created_at");
    m.expenseUpdatedAt = expenseText(json, "expense_updated_at");
    if (const auto account = expenseText(json, "account_id")) {
        bool ok = false;
        const qint64 id = account->trimmed().toLongLong(&ok);
        if (ok) m.accountId = id;
    }
    m.accountName = expenseText(json, "account_name");
    m.netAmount = expenseText(json, "net_amount");
    m.taxAmount = expenseText(json, "tax_amount");
    m.taxPercent = expenseText(json, "tax_percent");
    return m;
}

QVariantMap ExpensesModel::toJson() const {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("branch_id"), expenseValue(branchId)},
            {QStringLiteral("expense_title"), expenseValue(expenseTitle)},
            {QStringLiteral("expense_description"), expenseValue(expenseDescription)},
            {QStringLiteral("expense_amount"), expenseAmount},
            {QStringLiteral("expense_category"), expenseValue(expenseCategory)},
            {QStringLiteral("expense_date"), expenseValue(expenseDate)},
            {QStringLiteral("expense_invoice"), expenseValue(expenseInvoice)},
            {QStringLiteral("expense_created_at"), expenseValue(expenseCreatedAt)},
            {QStringLiteral("expense_updated_at"), expenseValue(expenseUpdatedAt)},
            {QStringLiteral("account_id"), accountId ? QVariant(*accountId) : QVariant()},
            {QStringLiteral("account_name"), expenseValue(accountName)},
            {QStringLiteral("net_amount"), expenseValue(netAmount)},
            {QStringLiteral("tax_amount"), expenseValue(taxAmount)},
            {QStringLiteral("tax_percent"), expenseValue(taxPercent)}};
}

double ExpensesModel::amountOf(const std::optional<QString>& text) { return text ? JsonRead::safeDouble(*text) : 0; }
