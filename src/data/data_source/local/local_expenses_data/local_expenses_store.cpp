/*
 * Answers requests to list, add, edit and delete local expenses, and holds the state of the list
 * on show. load() fills the categories, show() sets the paged query and reads its totals, and
 * clearShown() drops both. The database writes are left to LocalExpensesData, while the invoice
 * image files are handled here, around those writes. Replies are called before the method returns,
 * and failures reach them as refused answers with a text.
 */
#include "data/data_source/local/local_expenses_data/local_expenses_store.h"

#include "core/class/crud_outcome.h"
#include "core/constant/settings_keys.h"
#include "core/functions/app_clock.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/image_service.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"
#include "data/data_source/local/treasury/local_bank_data.h"
#include "data/data_source/local/treasury/local_treasury_data.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {

// Every row of Data's table, the first one chosen (nothing for none). A
// failed read is logged after failure and answers refused.
template <class Holder, class Data>
StoreAnswer<ExpenseHolders<Holder>> expenseHoldersRead(const QString& failure) {
    // Holder has to offer a static fromJson() and an id, and Data a getData() whose items are
    // maps. The cash boxes and the banks below share this one reading.
    try {
        ExpenseHolders<Holder> read;
        for (const QVariant& r : Data().getData()) read.rows.append(Holder::fromJson(r.toMap()));
        // first() must not be called on an empty list, so with no rows `chosen` keeps its default.
        if (!read.rows.isEmpty()) read.chosen = read.rows.first().id;
        return StoreAnswer<ExpenseHolders<Holder>>::done(std::move(read));
    } catch (const std::exception& e) {
        qWarning().noquote() << failure + QString::fromUtf8(e.what());
        return StoreAnswer<ExpenseHolders<Holder>>::refused(QString::fromUtf8(e.what()));
    }
}

// A picked image copied into the images folder: the copy's path, or
// nothing with why.
std::optional<QString> copiedImage(const QString& picked, QString& why) {
    // An empty path is how a failed copy shows itself. It becomes nullopt so that a caller cannot
    // store it as an expense without an invoice.
    const QString copy = ImageService().saveImageToLocal(picked, &why);
    if (copy.isEmpty()) return std::nullopt;
    return copy;
}

}  // namespace

void LocalExpensesStore::load(const std::optional<QString>&, StoreReply<QList<ExpensesModel>> reply) {
    try {
        m_categories = ExpensesListRows::categories(SqliteService::db());
    } catch (const std::exception& e) {
        // Without this a refused load would leave the categories of an earlier one on show.
        m_categories.clear();
        return reply(StoreAnswer<QList<ExpensesModel>>::refused(QString::fromUtf8(e.what())));
    }
    // The answer carries no expenses: they are read through m_rows once show() has set its query.
    reply(StoreAnswer<QList<ExpensesModel>>::done());
}

QString LocalExpensesStore::show(const ExpensesFilter& filter) {
    const ExpensesListRows::Filter f{.search = filter.needle, .category = filter.category, .from = filter.from, .to = filter.to};
    // The last argument gives a row's key as a number, the same e.id that the query names as its
    // key; the two have to agree.
    m_rows.setQuery(SqliteService::db(), ExpensesListRows::filtered(f), &ExpensesListRows::read,
                    [](const ExpensesModel& e) { return e.id.toLongLong(); });
    try {
        m_totals = ExpensesListRows::totals(SqliteService::db(), f);
        // Comes after setQuery(), since the count belongs to the query just set. Giving it here
        // lets the count and the sum on show come from the same read.
        m_rows.setKnownCount(m_totals.count);
    } catch (const SqlRunner::Error& e) {
        // Zeros take the place of the totals of the filter shown before, which would not fit the
        // new rows. The failure is only printed; the text returned below is that of the rows.
        m_totals = {};
        Console::print(QStringLiteral("❌ خطأ في جلب المصروفات: ") + e.message());
    }
    return m_rows.lastError();
}

void LocalExpensesStore::clearShown() {
    m_rows.clear();
    m_totals = {};
    m_categories.clear();
}

bool LocalExpensesStore::isInsideImagesFolder(const QString& path) {
    // canonicalFilePath() resolves links and ".." and is empty for a path that does not exist. A
    // file written as images/../notes.txt is therefore judged by where it really lies.
    const QString dir = QFileInfo(ImageService::imagesDir()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    // An empty folder path would leave "/" as the prefix below, which every absolute path on Unix
    // starts with.
    if (dir.isEmpty() || file.isEmpty()) return false;
    // The slash makes the folder name match as a whole: with /data/images as the folder,
    // /data/images_old/a.png is outside.
    return file.startsWith(dir + QLatin1Char('/'));
}

void LocalExpensesStore::remove(const QString& id, const QString& invoice, StoreReply<> reply) {
    // The row goes first and the file only after a success, so a refused delete leaves the expense
    // with its invoice. The result of removing the file does not change the answer.
    const QVariantMap answer = LocalExpensesData().deleteData(id);
    if (!CrudOutcome::succeeded(answer)) return reply(StoreAnswer<>::refused(answer.value(QStringLiteral("message")).toString()));
    // A stored path is only trusted to name our own copy.
    if (!invoice.isEmpty() && isInsideImagesFolder(invoice)) QFile::remove(invoice);
    reply(StoreAnswer<>::done());
}

void LocalExpensesStore::treasuries(const std::optional<QString>&, StoreReply<ExpenseHolders<TreasuryModel>> reply) {
    reply(expenseHoldersRead<TreasuryModel, LocalTreasuryData>(QStringLiteral("⚠️ خطأ في تحميل الخزائن: ")));
}

void LocalExpensesStore::banks(const std::optional<QString>&, StoreReply<ExpenseHolders<BankModel>> reply) {
    reply(expenseHoldersRead<BankModel, LocalBankData>(QStringLiteral("⚠️ خطأ في تحميل البنوك: ")));
}

void LocalExpensesStore::expenseAccounts(const std::optional<QString>&, StoreReply<QVariantList> reply) {
    QVariantList stored;
    try {
        stored = LocalAccountsData().getExpenseFormAccounts();
    } catch (const SqlRunner::Error& e) {
        qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل حسابات المصروفات: ") + e.message();
        return reply(StoreAnswer<QVariantList>::refused(e.message()));
    }
    QVariantList rows;
    for (const QVariant& r : stored) {
        const QVariantMap a = r.toMap();
        // Each account is rebuilt with just these four keys and fixed types, the id a number and
        // the rest text, so a missing name arrives as empty text.
        rows.append(QVariantMap{{QStringLiteral("id"), a.value(QStringLiteral("id")).toLongLong()},
                                {QStringLiteral("code"), a.value(QStringLiteral("code")).toString()},
                                {QStringLiteral("name_ar"), a.value(QStringLiteral("name_ar")).toString()},
                                {QStringLiteral("name_en"), a.value(QStringLiteral("name_en")).toString()}});
    }
    reply(StoreAnswer<QVariantList>::done(std::move(rows)));
}

// The local voucher names the account by its Arabic name, whatever the interface language.
QString LocalExpensesStore::accountName(const QVariantMap& account) const {
    return account.value(QStringLiteral("name_ar")).toString();
}

void LocalExpensesStore::add(const ExpenseDraft& d, StoreReply<ExpenseSaved> reply) {
    const QString userId = prefs().getString(QStringLiteral("id"));
    const bool cash = d.paymentMethod == QLatin1String("cash");
    LocalExpenseSave save;
    // The keys are the column names addData reads. The date is written as yyyy-MM-dd, the form the
    // list's range filter requires at the start of expense_date; in another form the expense would
    // drop out of every date range.
    save.row = {{QStringLiteral("expense_title"), d.title},
                {QStringLiteral("expense_description"), d.description},
                {QStringLiteral("expense_amount"), d.amountText},
                {QStringLiteral("expense_category"), d.category},
                {QStringLiteral("expense_date"), d.date.toString(QStringLiteral("yyyy-MM-dd"))},
                {QStringLiteral("expense_invoice"), QStringLiteral("")},
                {QStringLiteral("account_id"), d.accountId ? QVariant(*d.accountId) : QVariant()},
                {QStringLiteral("account_name"), d.accountName ? QVariant(*d.accountName) : QVariant()},
                {QStringLiteral("net_amount"), d.net},
                {QStringLiteral("tax_amount"), d.tax},
                {QStringLiteral("tax_percent"), d.percent}};
    // Only the id that fits the payment method is filled, even if the draft holds both: a cash
    // expense gets treasury_id and a NULL bank_id. The payee is the account's name or, when that
    // is missing or empty, the category.
    save.voucher = {{QStringLiteral("voucher_date"), QDateTime(d.date, QTime(0, 0)).toString(Qt::ISODateWithMs)},
                    {QStringLiteral("amount"), d.amountText},
                    {QStringLiteral("payment_method"), d.paymentMethod},
                    {QStringLiteral("treasury_id"), cash && d.treasuryId ? QVariant(*d.treasuryId) : QVariant()},
                    {QStringLiteral("bank_id"), !cash && d.bankId ? QVariant(*d.bankId) : QVariant()},
                    {QStringLiteral("payment_to"), QStringLiteral("expense")},
                    {QStringLiteral("supplier_id"), QVariant()},
                    {QStringLiteral("payee_name"), d.accountName && !d.accountName->isEmpty() ? *d.accountName : d.category},
                    {QStringLiteral("expense_type"), d.title},
                    {QStringLiteral("description"), d.category + QStringLiteral(" - ") + d.title},
                    {QStringLiteral("source"), QStringLiteral("expense")},
                    {QStringLiteral("created_by"), userId.isEmpty() ? QVariant() : QVariant(userId)},
                    {QStringLiteral("created_at"), AppClock::now().toString(Qt::ISODateWithMs)}};
    save.postEntry = FeaturesHelper::journalAutoExpenses();
    save.costCenterId = d.costCenterId;
    // This is the figure that saveExpense compares with the balance and passes to the journal
    // entry.
    save.total = d.useTax ? d.final : d.entered;
    save.net = d.net;
    save.tax = d.tax;
    save.userId = userId;
    // Falls back to false, so the balance is checked unless the setting allows otherwise.
    save.allowNegativeBalance = prefs().getBool(SettingsKeys::allowNegativeBalance, false);

    QString copy;
    // The image is copied before anything is written: a failed copy refuses the save with the
    // database untouched, and the row can be inserted with the path of the copy instead of the
    // picked file.
    if (d.invoiceImage) {
        QString why;
        const auto copied = copiedImage(*d.invoiceImage, why);
        if (!copied) return reply(StoreAnswer<ExpenseSaved>::refused(why));
        copy = *copied;
        save.row.insert(QStringLiteral("expense_invoice"), copy);
    }
    const QVariantMap answer = LocalExpensesData().saveExpense(save);
    if (!CrudOutcome::succeeded(answer)) {
        // The expense was not stored, so no row names this copy. Only the copy is removed; the
        // picked file stays where it is.
        if (!copy.isEmpty()) QFile::remove(copy);
        return reply(StoreAnswer<ExpenseSaved>::refused(answer.value(QStringLiteral("message")).toString()));
    }
    reply(StoreAnswer<ExpenseSaved>::done(ExpenseSaved::saved(answer.value(QStringLiteral("expense_id")).toLongLong())));
}

void LocalExpensesStore::edit(const ExpenseChange& c, StoreReply<> reply) {
    // Starts from the stored path, so an edit without a new image keeps the invoice it had.
    QString invoice = c.stored.expenseInvoice.value_or(QString());
    if (c.invoiceImage) {
        QString why;
        const auto copied = copiedImage(*c.invoiceImage, why);
        if (!copied) return reply(StoreAnswer<>::refused(why));
        invoice = *copied;
    }
    // The update writes the net, tax and percent columns every time, so the stored values are sent
    // back to keep them. Without a date the null text is stored as an empty one.
    const int changedRows = LocalExpensesData().editData(
        {{QStringLiteral("id"), c.stored.id},
         {QStringLiteral("expense_title"), c.title},
         {QStringLiteral("expense_description"), c.description},
         {QStringLiteral("expense_amount"), c.amountText},
         {QStringLiteral("expense_category"), c.category},
         {QStringLiteral("expense_date"), c.date ? c.date->toString(QStringLiteral("yyyy-MM-dd")) : QString()},
         {QStringLiteral("net_amount"), ExpensesModel::amountOf(c.stored.netAmount)},
         {QStringLiteral("tax_amount"), ExpensesModel::amountOf(c.stored.taxAmount)},
         {QStringLiteral("tax_percent"), ExpensesModel::amountOf(c.stored.taxPercent)},
         {QStringLiteral("expense_invoice"), invoice}});
    // The row count is the only sign of failure editData gives, as it catches database errors
    // itself and returns 0.
    if (changedRows < 1)
        return reply(StoreAnswer<>::refused(translateDatabase(QStringLiteral("تعذر حفظ التعديل: المصروف غير موجود"),
                                                              QStringLiteral("The change was not saved: the expense no longer exists"))));
    reply(StoreAnswer<>::done());
}
