#include "data/domain/cash/shop_cash_accounts.h"

#include "core/functions/json_read.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"

#include <QSqlQuery>

namespace ShopCashAccounts {

QString idsSql() {
    return QStringLiteral(
        "SELECT id FROM accounts WHERE id IN (SELECT account_id FROM treasuries WHERE account_id IS NOT NULL "
        "UNION SELECT account_id FROM banks WHERE account_id IS NOT NULL) "
        "OR (account_type = 'asset' AND is_active = 1 AND (code IN ('1111', '1112') "
        "OR name_ar LIKE '%نقد%' OR name_ar LIKE '%خزنة%' OR name_ar LIKE '%خزينة%' "
        "OR name_ar LIKE '%بنك%' OR name_ar LIKE '%صندوق%' OR name_en LIKE '%cash%' "
        "OR name_en LIKE '%bank%' OR name_en LIKE '%treasury%'))");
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
