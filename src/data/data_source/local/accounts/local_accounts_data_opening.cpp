#include "data/data_source/local/accounts/local_accounts_data.h"
#include "core/localization/my_translation.h"

#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/accounts/local_accounts_sql.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "data/model/account_nature.h"
#include "core/services/sqlite/seed_code.h"

namespace {
constexpr const char* kOpeningLogSource = "LocalAccountsData";
}

std::optional<qint64> LocalAccountsData::postOpeningBalanceEntry(qint64 accountId) const {
    std::optional<qint64> entryId;
    PostingSql::logged(QString::fromLatin1(kOpeningLogSource), QStringLiteral("opening_balance"),
                       QString::number(accountId), [&] {
        const auto account = getAccountById(accountId);
        if (!account) throw PostingError(translateDatabase(QStringLiteral("لا يوجد حساب مستهدف للقيد الافتتاحي"), QStringLiteral("There is no account to take the opening entry")));
        const double amount = JsonRead::realOrNull(*account, QStringLiteral("opening_balance")).value_or(0.0);
        if (!(amount > 0)) return;
        const auto capital = PostingSql::accountIdByCode(SeedCode::capital());
        if (!capital) throw PostingError(translateDatabase(QStringLiteral("حساب رأس المال/الأرباح المبقاة (3100) غير موجود"), QStringLiteral("The capital or retained earnings account (3100) does not exist")));

        const bool debitSide = AccountNature::growsWithDebit(account->value(QStringLiteral("account_nature")));
        const QString name = account->value(QStringLiteral("name_ar")).toString();
        const QSqlDatabase db = PostingSql::db();
        UnitOfWork work(db);
        if (!work.isOpen()) throw PostingError(work.lastError());
        // The amount moves from the row into the entry: the balance queries
        // add opening_balance to the posted lines, so keeping it in both
        // would count it twice. The entry's line puts current_balance back.
        LocalAccountsSql::write(QStringLiteral("UPDATE accounts SET opening_balance = 0, current_balance = "
                                               "COALESCE(CAST(current_balance AS REAL), 0) - ? WHERE id = ?"),
                                {amount, accountId});
        const LocalJournalEntryHelper::Lines lines{
            PostingSql::line(accountId, debitSide ? amount : 0, debitSide ? 0 : amount, std::nullopt,
                             QStringLiteral("رصيد افتتاحي"), 1),
            PostingSql::line(*capital, debitSide ? 0 : amount, debitSide ? amount : 0, std::nullopt,
                             QStringLiteral("مقابل رصيد افتتاحي: ") + name, 2)};
        entryId = LocalJournalEntryHelper::_writeJournalEntry(
            db,
            PostingSql::header(LocalJournalEntryHelper::_generateEntryNumber(), QStringLiteral("رصيد افتتاحي: ") + name,
                               QStringLiteral("opening_balance"), accountId, amount, PostingSql::creatorValue(QString())),
            lines);
        if (!work.commit()) throw PostingError(work.lastError());
    });
    return entryId;
}
