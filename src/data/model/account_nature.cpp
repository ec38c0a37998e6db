/*
 * Decides from an account's nature which side its balance grows on, and gives that one rule as a
 * number, a word and SQL text.
 */
#include "data/model/account_nature.h"

#include "core/localization/my_translation.h"

namespace AccountNature {

bool growsWithDebit(const QVariant& nature) {
    const QString text = nature.isNull() ? QString() : nature.toString();
    return text.isEmpty() || text == QLatin1String("debit");
}

double balanceChange(const QVariant& nature, double debit, double credit) {
    // With debit 100 and credit 30, a debit account moves by 70 and a credit account by -70.
    return growsWithDebit(nature) ? debit - credit : credit - debit;
}

QString word(const QVariant& nature) {
    return growsWithDebit(nature) ? translateDatabase(QStringLiteral("مدين"), QStringLiteral("Debit"))
                                  : translateDatabase(QStringLiteral("دائن"), QStringLiteral("Credit"));
}

QString growsWithDebitSql(const QString& natureSql) {
    return QStringLiteral("(COALESCE(%1, '') IN ('debit', ''))").arg(natureSql);
}

QString balanceChangeSql(const QString& natureSql, const QString& debitSql, const QString& creditSql) {
    // The inner parentheses keep a sum passed as one side whole when it is subtracted.
    return QStringLiteral("(CASE WHEN %1 THEN (%2) - (%3) ELSE (%3) - (%2) END)")
        .arg(growsWithDebitSql(natureSql), debitSql, creditSql);
}

}  // namespace AccountNature
