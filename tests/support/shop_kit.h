#pragma once

#include "data/domain/parties/party_balance.h"
#include "core/class/navigator.h"
#include "data/data_source/local/treasury/cash_kind.h"
#include "data/model/items_model.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/recording_print_output.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <utility>

// The shop the tests are told in: a local shop on the real database file, or
// an online shop over the stand-in company server, with named builders for
// what its books start from. Fixtures are made of these so that a test reads
// as its case, not as the SQL or the replies behind it.

// Statements on the shop's one connection; a statement that fails fails the test.
namespace ShopSql {
QSqlQuery run(const QString& sql, const QVariantList& values = {});
QVariant scalar(const QString& sql, const QVariantList& values = {});
int count(const QString& table);
// A row of `table` with the other NOT NULL columns without defaults filled
// with neutral values (0, or "x<serial>" for text).
qint64 insertRow(const QString& table, QVariantMap values, int serial);
// The monthly periods of the fiscal year that holds `day`, made as the period
// page makes them when the file has none of that year yet: a new file holds
// only its first year's, so a test dated in a later year makes them first.
void periodsFor(const QDate& day);
}  // namespace ShopSql

// The local shop: the real database file with its seeded company and chart,
// and an administrator (user 1) signed in.
class LocalShopTest : public NavoTest {
protected:
    void SetUp() override;

    void signInAs(const QString& userType, const QString& id = QStringLiteral("1"));
    // Every document the print step is handed, recorded; the dialog answers cancel unless told.
    RecordingPrintOutput* recordPrints();

    static QSqlQuery run(const QString& sql, const QVariantList& values = {}) { return ShopSql::run(sql, values); }
    static QVariant scalar(const QString& sql, const QVariantList& values = {}) { return ShopSql::scalar(sql, values); }
    static int count(const QString& table) { return ShopSql::count(table); }
    static qint64 insertRow(const QString& table, const QVariantMap& values, int serial) {
        return ShopSql::insertRow(table, values, serial);
    }

    // A customer or supplier with its opening balance.
    static qint64 party(PartyKind kind, const QString& name, double opening = 0, const QString& phone = {},
                        const QString& email = {});
    // A sale to the customer of `amount` (tax included), paid "cash" or left
    // "deferred", saved as the till saves it: one line, its tax, its stock
    // move, its posted entry and the credit customer's balance.
    static qint64 sale(qint64 customerId, double amount, const QString& method = QStringLiteral("deferred"));
    // A purchase invoice of the supplier for `amount` (tax included), saved
    // as the purchase screen saves it: one line, its tax, its stock move, its
    // posted entry and the credit supplier's balance (a cash one is paid
    // from the default cash box, which must hold it).
    static qint64 purchase(qint64 supplierId, double amount, const QString& method = QStringLiteral("deferred"));
    // A payment the customer made, against an invoice when one is given: a
    // receipt voucher into the kit's cash box ("Kit box"), saved by the
    // receipt store (the customer's balance and payment row, the box's move;
    // no entry, which the form posts).
    static void customerPayment(qint64 customerId, double amount, const QVariant& invoiceId = QVariant());

    // A cash box or bank as its add form sends it; a cash box comes with the
    // cash account (1111) unless one is given.
    static QVariantMap cashBoxForm(CashKind kind, const QString& name, const QString& opening = QStringLiteral("0"),
                                   bool isDefault = false, const QVariant& account = QVariant(),
                                   const QString& accountNumber = QString());
    // A cash box (or bank) made through the store, holding `balance`.
    static qint64 cashBox(CashKind kind, const QString& name, const QString& balance = QStringLiteral("0"),
                          bool isDefault = false);
    static qint64 cashBox(double balance, const QString& name = QStringLiteral("Box"), bool isDefault = false) {
        return cashBox(CashKind::Treasury, name, QString::number(balance, 'f', 2), isDefault);
    }
};

// Keeps a controller's navigation away from real pages: remembers the last route asked for.
class RouteNavigator : public Navigator {
    Q_OBJECT
public:
    void to(const QString& n, const QVariant& = {}, ResultCallback = {}) override { route = n; }
    void off(const QString& n, const QVariant& = {}) override { route = n; }
    void offAllNamed(const QString& n, const QVariant& = {}) override { route = n; }
    void back(const QVariant& = {}) override {}
    QString currentRoute() const override { return route; }
    QVariant arguments() const override { return {}; }
    QStringList stack() const override { return {route}; }
    QString route;
};

// The online shop: the stand-in company server on the loopback, the program
// pointed at it (a silent server given up after 1.5 s). Nobody is signed in
// until the fixture says who.
class OnlineShopTest : public NavoTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Online mode, signed in as user `id` of `branch`, the company "Oasis"
    // (شركة الواحة) served, the interface in English.
    void openShop(const QString& userType, const QString& branch = QStringLiteral("3"),
                  const QString& id = QStringLiteral("9"));
    // The manager record of user 4 (of `branch`) and the branches 7 "First" and 8 "Second".
    void serveManagerAndBranches(const QString& userType, int branch);
    // The store room's categories, items, movements and count reports, all empty.
    void serveEmptyStoreRoom();
    void serveEmptyList(const QString& path);
    void serveRows(const QString& path, const QJsonArray& rows);

    // An item of category 1 as the server's lists send it; its Arabic name is the English one with " ع".
    static ItemsModel item(const QString& id, const QString& en, const QString& barcode = {});

    // The form fields of a request in the order they were sent, decoded.
    static QList<std::pair<QString, QString>> sentFields(const FakeCompanyServer::Request& r);
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const;
    // The messages shown so far, in order, and whether a dialog of `id` was among them.
    QStringList messages() const;
    bool shownId(const QString& id) const;

    std::unique_ptr<FakeCompanyServer> server;
};
