/*
 * Decides which accounts count as the shop's cash, from one set of codes and words applied in two
 * ways: idsSql writes it into a SELECT, and markedAsCash tests it in memory. A change to how they
 * are matched must be made in both. read runs that SELECT to collect the ids and add up the
 * opening balances.
 */
#include "data/domain/cash/shop_cash_accounts.h"

#include "core/functions/json_read.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/seed_code.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// The chart's marks of a cash account: its code (chartCode's) or its name.
const CashKind kCashKinds[] = {CashKind::Treasury, CashKind::Bank};
// Matched anywhere in a name. idsSql puts the words straight into LIKE patterns, so none may hold
// a quote, % or _.
const char* const kArabicWords[] = {"نقد", "خزنة", "خزينة", "بنك", "صندوق"};
const char* const kEnglishWords[] = {"cash", "bank", "treasury"};

}  // namespace

namespace ShopCashAccounts {

QString chartCode(CashKind kind) { return kind == CashKind::Treasury ? SeedCode::mainCash() : SeedCode::banks(); }

QString idsSql() {
    QStringList codes, marks;
    for (CashKind k : kCashKinds) codes << QStringLiteral("'%1'").arg(chartCode(k));
    for (const char* w : kArabicWords) marks << QStringLiteral("name_ar LIKE '%%1%'").arg(QString::fromUtf8(w));
    // The first % is literal and %1 is the word: "cash" gives name_en LIKE '%cash%'.
    for (const char* w : kEnglishWords) marks << QStringLiteral("name_en LIKE '%%1%'").arg(QLatin1String(w));
    // Linked accounts pass whatever their type or state. The inner brackets keep the name marks
    // under the asset and active tests; without them a name alone would let an account in.
    return QStringLiteral(
               "SELECT id FROM accounts WHERE id IN (SELECT account_id FROM treasuries WHERE account_id IS NOT NULL "
               "UNION SELECT account_id FROM banks WHERE account_id IS NOT NULL) "
               "OR (account_type = 'asset' AND is_active = 1 AND (code IN (%1) OR %2))")
        .arg(codes.join(QStringLiteral(", ")), marks.join(QStringLiteral(" OR ")));
}

bool markedAsCash(const QString& code, const QString& nameAr, const QString& nameEn) {
    for (CashKind k : kCashKinds)
        if (code == chartCode(k)) return true;
    for (const char* w : kArabicWords)
        if (nameAr.contains(QString::fromUtf8(w), Qt::CaseInsensitive)) return true;
    for (const char* w : kEnglishWords)
        if (nameEn.contains(QLatin1String(w), Qt::CaseInsensitive)) return true;
    return false;
}

Found read(const QSqlDatabase& db) {
    QSqlQuery q = SqlRunner::forwardQuery(
        db, QStringLiteral("SELECT id, COALESCE(opening_balance, 0) FROM accounts WHERE id IN (%1)").arg(idsSql()), {});
    Found out;
    while (q.next()) {
        out.ids.append(q.value(0).toLongLong());
        out.opening += JsonRead::safeDouble(q.value(1));
    }
    return out;
}

}  // namespace ShopCashAccounts
