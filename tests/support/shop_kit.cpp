/*
 * Fills and reads the database behind the local shop tests, and scripts the company server behind
 * the online ones. The ShopSql helpers run plain statements on the shared SqliteService
 * connection. The local fixture builds on them: parties are inserted directly, while sales,
 * purchases, vouchers and cash boxes pass through the program's own data code, so their
 * bookkeeping follows from it. The online fixture writes the sign-in to the preferences and
 * registers canned replies, which have to be in place before the code under test asks for them. It
 * then reads back the requests sent and the dialogs recorded.
 */
#include "support/shop_kit.h"

#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "core/functions/document_totals.h"
#include "core/services/sqlite_service.h"
#include "data/domain/sales/sale_completion.h"
#include "core/functions/app_clock.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/data_source/local/vouchers/local_receipt_voucher_data.h"
#include "support/company_server_session.h"
#include "support/recording_dialogs.h"

#include "data/data_source/local/periods/local_periods_data.h"
#include <QSqlError>
#include <QUrl>

namespace ShopSql {

// Values are bound by position, in the order of the question marks. A failure is reported with
// EXPECT, so the test goes on and the caller still receives the query. After a SELECT it stands
// before the first row, so next() comes before value(); after an INSERT, lastInsertId() can be
// read at once.
QSqlQuery run(const QString& sql, const QVariantList& values) {
    QSqlQuery q(SqliteService::db());
    EXPECT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : values) q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return q;
}

// An invalid QVariant means that no row was found. kitGoods() and customerPayment() rely on this
// to decide whether their item or cash box has yet to be created.
QVariant scalar(const QString& sql, const QVariantList& values) {
    QSqlQuery q = run(sql, values);
    return q.next() ? q.value(0) : QVariant();
}

// SQL cannot bind a table name as a value, so it is joined into the text and has to be a plain
// identifier from the test's code.
int count(const QString& table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

// Periods are generated only for a fiscal year that has none, so the call can be repeated:
// 2027-01-04 creates those of 2027, and a later 2027-12-31 finds them and does nothing.
void periodsFor(const QDate& day) {
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM accounting_periods WHERE fiscal_year = ?"), {day.year()}).toInt() == 0)
        LocalPeriodsData().generateFiscalYearPeriods(day.year());
}

// Inserts a row from the columns the test cares about and fills the other required ones itself,
// reading them from the table's schema, so that a test need not name them. Returns the new row's
// id. Different serials keep the filler texts of several rows apart.
qint64 insertRow(const QString& table, QVariantMap values, int serial) {
    QSqlQuery info(SqliteService::db());
    info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (info.next()) {
        const QString name = info.value(1).toString();
        const QString type = info.value(2).toString().toUpper();
        const bool notNull = info.value(3).toInt() == 1;
        const bool hasDefault = !info.value(4).isNull();
        const bool pk = info.value(5).toInt() > 0;
        // A column is left out when it is a key, may be null or has a default, since the database
        // settles those itself. A value given by the caller is kept.
        if (pk || !notNull || hasDefault || values.contains(name)) continue;
        // The declared type is matched by substring, so INTEGER and BIGINT both get 0. Other types
        // get text: with serial 7 the filler is "x7".
        if (type.contains(QLatin1String("INT")) || type.contains(QLatin1String("REAL")))
            values.insert(name, 0);
        else
            values.insert(name, QStringLiteral("x%1").arg(serial));
    }
    // The column list fixes the order for the names, the values and the question marks alike.
    // QVariantMap sorts its keys, so {name, id_no} becomes (id_no,name) with the values in that
    // same order.
    const QStringList cols = values.keys();
    QVariantList vals;
    for (const QString& c : cols) vals.append(values.value(c));
    return run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(table, cols.join(','), QStringList(cols.size(), QStringLiteral("?")).join(',')),
               vals)
        .lastInsertId()
        .toLongLong();
}

}  // namespace ShopSql

void LocalShopTest::SetUp() {
    NavoTest::SetUp();
    // ASSERT leaves only this function, so without an open database nobody is signed in. A derived
    // fixture has to check HasFatalFailure() before it goes on with its own setup.
    ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
    signInAs(QStringLiteral("admin"));
}

// Signing in here only means writing the two preferences; no password or user row is involved. A
// second call in the same test switches the user.
void LocalShopTest::signInAs(const QString& userType, const QString& id) {
    prefs().setString(QStringLiteral("id"), id);
    prefs().setString(QStringLiteral("userType"), userType);
}

// Takes the place of the service named "PrintOutput", so call it before the code under test looks
// that service up. The pointer returned is the registered recorder itself, to be read for what was
// printed.
RecordingPrintOutput* LocalShopTest::recordPrints() {
    auto* r = new RecordingPrintOutput;
    Services::replaceNamed(QStringLiteral("PrintOutput"), r);
    return r;
}

// Writes the row straight into its table, without the program's customer or supplier code, and
// returns its id. The opening amount goes into opening_balance only. A kind other than Customer
// becomes a supplier.
qint64 LocalShopTest::party(PartyKind kind, const QString& name, double opening, const QString& phone,
                            const QString& email) {
    // Qt binds a null QString as SQL NULL, so an omitted phone or email is first turned into a
    // string that is not null.
    const QString noPhone = phone.isNull() ? QStringLiteral("") : phone;
    const QString noEmail = email.isNull() ? QStringLiteral("") : email;
    if (kind == PartyKind::Customer)
        return run(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, "
                                  "district, city, postal_code, additional_number, email, opening_balance) "
                                  "VALUES (?, '', ?, '', '', '', '', '', '', '', ?, ?)"),
                   {name, noPhone, noEmail, opening})
            .lastInsertId()
            .toLongLong();
    return run(QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email, opening_balance) "
                              "VALUES (?, '', ?, '', ?, ?)"),
               {name, noPhone, noEmail, opening})
        .lastInsertId()
        .toLongLong();
}

namespace {

// What the shop's kit sells: a company record (the store refuses a sale
// without one) and one item, "Goods", with a unit and stock no test runs out of.
SaleLine kitGoods(double amount) {
    // The company row is added only when the table is empty, so a test that wrote its own company
    // keeps it.
    if (ShopSql::count(QStringLiteral("company_info")) == 0)
        ShopSql::run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, "
                                    "email, gmail_email, logo) VALUES ('متجر', 'Shop', 'Riyadh', '0555', '', "
                                    "'300000000000003', '', '', '')"));
    // The barcode marks the kit's item. The first sale or purchase of a test creates it with its
    // unit and stock; later ones find it and draw on the same stock.
    QVariant item = ShopSql::scalar(QStringLiteral("SELECT id FROM items WHERE barcode = 'kit-goods'"));
    if (!item.isValid()) {
        const qint64 category =
            ShopSql::run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES ('بضائع', 'Goods')")).lastInsertId().toLongLong();
        item = ShopSql::run(QStringLiteral("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, "
                                           "categories_id, barcode) VALUES ('بضاعة', 'Goods', '', '', '', ?, 'kit-goods')"),
                            {category})
                   .lastInsertId();
        ShopSql::run(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
                                    "VALUES (?, 'حبة', 'piece', 1, 1000000)"),
                     {item});
        ShopSql::run(QStringLiteral("INSERT INTO stock (items_id, unit_name, quantity) VALUES (?, 'حبة', 1000000)"), {item});
    }
    SaleLine line;
    // The line sells one piece at the whole amount, so unit price and total are equal and the
    // unit_price of 1 in items_units plays no part. Its unit is spelled as in the items_units and
    // stock rows inserted above; change the three together.
    line.productId = item.toString();
    line.productName = QStringLiteral("بضاعة");
    line.unit = QStringLiteral("حبة");
    line.quantity = 1;
    line.unitPrice = amount;
    line.totalPrice = amount;
    return line;
}

}  // namespace

qint64 LocalShopTest::sale(qint64 customerId, double amount, const QString& method) {
    // As the till sells it: its prices include the 15% tax, so the amount is
    // what the customer pays, and its entry is posted in the same write.
    const DocumentTerms terms{.ratePercent = 15, .pricesIncludeTax = true};
    // An amount of 115 already holds 15 of tax at 15%, so the customer owes 115 and not 132.25.
    const DocumentTotals totals = DocumentTotals::of(DocumentTotals::lineAmount(amount), terms);
    SaleToCommit s;
    // The amounts are matched by position, not by name: total, rate, a zero, tax, discount, final
    // amount. purchase() passes them in the same order.
    s.takeAmounts({totals.total, terms.ratePercent, 0, totals.tax, totals.discount, totals.finalAmount});
    s.customerId = QString::number(customerId);
    s.lines = {kitGoods(amount)};
    s.paymentKind = QStringLiteral("cash_payment");
    s.paymentMethod = method;
    s.userId = QStringLiteral("1");
    s.taxInclusive = true;
    s.post = true;
    s.postingCustomerId = customerId;
    // The entry knows two methods here: "deferred" stays as it is and any other word is posted as
    // "cash". paymentMethod above still keeps the caller's own word.
    s.postingMethod = method == QLatin1String("deferred") ? QStringLiteral("deferred") : QStringLiteral("cash");
    const SaleCommitResult r = SaleCompletion::commit(s);
    // A refused sale fails the test without stopping it, so the id returned below is meaningful
    // only when this check held.
    EXPECT_TRUE(r.saved()) << r.message.toStdString();
    return r.invoiceId;
}

qint64 LocalShopTest::purchase(qint64 supplierId, double amount, const QString& method) {
    // As the purchase screen saves it: one line of the kit's goods, its
    // prices including the 15% tax, its stock move, its posted entry and
    // the credit supplier's balance.
    const DocumentTerms terms{.ratePercent = 15, .pricesIncludeTax = true};
    const DocumentTotals totals = DocumentTotals::of(DocumentTotals::lineAmount(amount), terms);
    // Called before the save for its effect as well as its result: the company, the item and its
    // unit have to be in the database before the invoice refers to them.
    const SaleLine goods = kitGoods(amount);
    PurchaseInvoiceInput in;
    in.takeAmounts({totals.total, terms.ratePercent, 0, totals.tax, totals.discount, totals.finalAmount});
    in.supplierId = QString::number(supplierId);
    in.paymentMethod = method;
    in.taxInclusive = true;
    in.lines = {QVariantMap{{QStringLiteral("product_id"), goods.productId},
                            {QStringLiteral("product_name"), goods.productName},
                            {QStringLiteral("quantity"), 1},
                            {QStringLiteral("unit_price"), amount},
                            {QStringLiteral("total_price"), amount},
                            {QStringLiteral("unit"), goods.unit}}};
    const PurchaseStored r = LocalPurchasesInvoiceData().savePurchase(in, true);
    EXPECT_TRUE(r.saved()) << r.message.toStdString();
    return r.invoiceId;
}

void LocalShopTest::customerPayment(qint64 customerId, double amount, const QVariant& invoiceId) {
    // As the receipt form saves it: a receipt voucher from the customer into
    // the kit's cash box, against the invoice when one is given.
    QVariant box = scalar(QStringLiteral("SELECT id FROM treasuries WHERE name_en = 'Kit box'"));
    // The box is found by its English name, so the first payment of a test creates it and later
    // ones are paid into the same box.
    if (!box.isValid()) box = cashBox(CashKind::Treasury, QStringLiteral("Kit box"));
    // The values are passed as a form would give them, with the amount as text of two decimals:
    // 12.5 becomes "12.50". A valid invoiceId ties the voucher to that invoice with under_account
    // 0; an invalid one leaves the invoice blank and sets under_account to 1. Validity decides, so
    // a QVariant holding 0 counts as an invoice.
    const QVariantMap r = LocalReceiptVoucherData().addData(
        {{QStringLiteral("voucher_date"), AppClock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))},
         {QStringLiteral("amount"), QString::number(amount, 'f', 2)},
         {QStringLiteral("payment_method"), QStringLiteral("cash")},
         {QStringLiteral("treasury_id"), box.toString()},
         {QStringLiteral("payment_from"), QStringLiteral("customer")},
         {QStringLiteral("customer_id"), QString::number(customerId)},
         {QStringLiteral("payer_name"), QStringLiteral("Customer")},
         {QStringLiteral("invoice_id"), invoiceId.isValid() ? invoiceId.toString() : QString()},
         {QStringLiteral("under_account"), invoiceId.isValid() ? 0 : 1}});
    EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("success"))
        << r.value(QStringLiteral("message")).toString().toStdString();
}

QVariantMap LocalShopTest::cashBoxForm(CashKind kind, const QString& name, const QString& opening, bool isDefault,
                                       const QVariant& account, const QString& accountNumber) {
    const bool treasury = kind == CashKind::Treasury;
    // Treasuries and banks name their columns differently, hence the choice of keys. One name
    // serves both languages, and the current balance starts equal to the initial one. A treasury
    // without an account falls back to the one coded 1111; a bank gets no such fallback and its
    // account is passed on as given.
    QVariantMap v{{treasury ? QStringLiteral("name_ar") : QStringLiteral("bank_name_ar"), name},
                  {treasury ? QStringLiteral("name_en") : QStringLiteral("bank_name_en"), name},
                  {QStringLiteral("initial_balance"), opening},
                  {QStringLiteral("current_balance"), opening},
                  {QStringLiteral("description"), QStringLiteral("")},
                  {QStringLiteral("account_id"),
                   account.isValid() || !treasury ? account
                                                  : scalar(QStringLiteral("SELECT id FROM accounts WHERE code = '1111'"))},
                  {QStringLiteral("is_active"), QStringLiteral("1")},
                  {QStringLiteral("is_default"), isDefault ? QStringLiteral("1") : QStringLiteral("0")}};
    if (!treasury) {
        // Without a number given, one is derived from the name, so banks of different names get
        // different numbers: "Main" gives "AC-Main".
        v.insert(QStringLiteral("account_number"), accountNumber.isEmpty() ? QStringLiteral("AC-") + name : accountNumber);
        v.insert(QStringLiteral("account_type"), QStringLiteral("current"));
    }
    return v;
}

// Saves through LocalCashData, unlike party(), so the program's own rules for a new box apply. A
// refusal fails the test, and a reply without an id returns 0.
qint64 LocalShopTest::cashBox(CashKind kind, const QString& name, const QString& balance, bool isDefault) {
    const QVariantMap r = LocalCashData(kind).addData(cashBoxForm(kind, name, balance, isDefault));
    EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("success"))
        << r.value(QStringLiteral("message")).toString().toStdString();
    return r.value(QStringLiteral("id")).toLongLong();
}

void OnlineShopTest::SetUp() {
    NavoTest::SetUp();
    // The helpers below dereference `server`, so a derived fixture has to stop on
    // HasFatalFailure() before calling them, as OnlineRegisterShop does.
    ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
}

// The server goes last, so it still exists while the base fixture is taken down. A fixture that
// owns a controller resets it before calling this.
void OnlineShopTest::TearDown() {
    AppLink::reset();
    NavoTest::TearDown();
    server.reset();
}

// Prepares the preferences and the company record only. A screen that also asks for managers or
// branches needs serveManagerAndBranches().
void OnlineShopTest::openShop(const QString& userType, const QString& branch, const QString& id) {
    prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
    prefs().setString(QStringLiteral("id"), id);
    prefs().setString(QStringLiteral("userType"), userType);
    prefs().setString(QStringLiteral("selected_branch_id"), branch);
    server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"},
                                                       {"logo", ""}}}}});
    setLanguage(QStringLiteral("en"));
}

// Replaces the signed-in user with number 4, so an id set earlier by openShop() is lost. The
// manager row carries the same id and type as the preferences; keep them in step. The branches
// offered are 7 and 8, so pass one of these for a branch that the list should contain.
void OnlineShopTest::serveManagerAndBranches(const QString& userType, int branch) {
    prefs().setString(QStringLiteral("id"), QStringLiteral("4"));
    prefs().setString(QStringLiteral("userType"), userType);
    server->replyJson(QStringLiteral("/managers/viewmanagers.php"),
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "4"}, {"user_type", userType}, {"branch_id", branch}}}}});
    server->replyJson(QStringLiteral("/branches/viewbranches.php"),
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 7}, {"name_ar", "أول"}, {"name_en", "First"}},
                                           QJsonObject{{"id", 8}, {"name_ar", "ثاني"}, {"name_en", "Second"}}}}});
}

void OnlineShopTest::serveEmptyStoreRoom() {
    for (const char* p : {"/warehouse/view_categories.php", "/warehouse/view_items.php", "/warehouse/view_transactions.php",
                          "/warehouse/view_inventory_reports.php"})
        serveEmptyList(QString::fromLatin1(p));
}

// The answer is a success with no rows, which is a different case from an error reply.
void OnlineShopTest::serveEmptyList(const QString& path) { serveRows(path, {}); }

void OnlineShopTest::serveRows(const QString& path, const QJsonArray& rows) {
    server->replyJson(path, {{"status", "success"}, {"data", rows}});
}

ItemsModel OnlineShopTest::item(const QString& id, const QString& en, const QString& barcode) {
    ItemsModel m;
    m.itemsId = id;
    // The Arabic name is the English one with a letter added, so a test can tell which of the two
    // was shown: "Tea" and "Tea ع".
    m.itemsNameAr = en + QStringLiteral(" ع");
    m.itemsNameEn = en;
    m.itemsBarcode = barcode;
    m.itemsImage = QString();
    m.itemsCategoriesId = QStringLiteral("1");
    return m;
}

// Decodes the form body into a list rather than a map, so the order of the fields and repeated
// names survive for the test to compare.
QList<std::pair<QString, QString>> OnlineShopTest::sentFields(const FakeCompanyServer::Request& r) {
    QList<std::pair<QString, QString>> out;
    // The body is split before it is decoded, so an encoded ampersand stays inside its value:
    // "note=a%26b+c&n=1" gives note "a&b c" and n "1".
    for (const QByteArray& pair : r.body.split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype eq = pair.indexOf('=');
        QByteArray k = pair.left(eq), v = pair.mid(eq + 1);
        // Plus signs become spaces before percent decoding. In the other order a real plus, sent
        // as %2B, would turn into a space too.
        k.replace('+', ' ');
        v.replace('+', ' ');
        out.append({QUrl::fromPercentEncoding(k), QUrl::fromPercentEncoding(v)});
    }
    return out;
}

// The path has to match in full, unlike RegisterTestKit::lastOn(), which accepts a matching end.
QList<FakeCompanyServer::Request> OnlineShopTest::requestsTo(const QString& path) const {
    QList<FakeCompanyServer::Request> out;
    for (const FakeCompanyServer::Request& r : server->requests())
        if (r.path == path) out.append(r);
    return out;
}

QStringList OnlineShopTest::messages() const {
    QStringList out;
    for (const RecordingDialogs::Shown& s : dialogs->shown()) out.append(s.request.message);
    return out;
}

// Searches the whole record of the test, so a dialog shown before the step being checked counts as
// well.
bool OnlineShopTest::shownId(const QString& id) const {
    for (const RecordingDialogs::Shown& s : dialogs->shown())
        if (s.request.id == id) return true;
    return false;
}
