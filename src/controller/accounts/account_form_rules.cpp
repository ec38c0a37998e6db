/*
 * Supplies the fixed type and nature choices, the parent lookup and the parent texts that the
 * account forms show.
 */
#include "controller/accounts/account_form_rules.h"

#include "core/localization/my_translation.h"

// Translated on each call, so the shared lists below need no rebuilding when the language changes.
QString AccountChoice::label() const { return translateDatabase(labelAr, labelEn); }

const QList<AccountChoice>& AccountFormRules::accountTypes() {
    // Built once on first use and kept, so the returned reference stays valid for the whole run.
    static const QList<AccountChoice> types{
        {QStringLiteral("asset"), QStringLiteral("الأصول"), QStringLiteral("Assets")},
        {QStringLiteral("liability"), QStringLiteral("الخصوم"), QStringLiteral("Liabilities")},
        {QStringLiteral("equity"), QStringLiteral("حقوق الملكية"), QStringLiteral("Equity")},
        {QStringLiteral("revenue"), QStringLiteral("الإيرادات"), QStringLiteral("Revenue")},
        {QStringLiteral("expense"), QStringLiteral("المصروفات"), QStringLiteral("Expenses")}};
    return types;
}

const QList<AccountChoice>& AccountFormRules::accountNatures() {
    static const QList<AccountChoice> natures{{QStringLiteral("debit"), QStringLiteral("مدين"), QStringLiteral("Debit")},
                                              {QStringLiteral("credit"), QStringLiteral("دائن"), QStringLiteral("Credit")}};
    return natures;
}

const AccountModel* AccountFormRules::findById(const QList<AccountModel>& all, std::optional<qint64> id) {
    // Without this test an empty id would match the first account that has no id. The pointer
    // returned below points into the caller's list and is valid only while that list is unchanged.
    if (!id) return nullptr;
    for (const AccountModel& a : all)
        if (a.id == id) return &a;
    return nullptr;
}

QString AccountFormRules::parentLabel(const AccountModel& a) {
    // Code "1101" with the name "Cash" gives "1101 - Cash"; a missing code leaves the separator in
    // place.
    const QString name = translateDatabase(a.nameAr.value_or(QString()), a.nameEn.value_or(QString()));
    return a.code.value_or(QString()) + QStringLiteral(" - ") + name;
}

QString AccountFormRules::noParentLabel() {
    return translateDatabase(QStringLiteral("بدون (حساب رئيسي)"), QStringLiteral("None (Main Account)"));
}
