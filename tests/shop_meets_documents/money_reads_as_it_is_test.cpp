// A return keeps the refund method the user chose and posts what it means;
// every QR code of the shop names its seller as its sales do.
#include "shop_meets_fixture.h"

#include "data/data_source/local/sales/sale_paper_reads.h"
#include "data/domain/posting/derived_balance_helper.h"
#include "data/data_source/local/returns/local_saved_return.h"
#include "documents/returns_print/return_invoice_document.h"
#include "documents/sales_print/pos_sale_print_data.h"
#include "core/services/sqlite_service.h"

#include <QComboBox>
#include <QSqlQuery>

#include <cmath>

namespace {

// Tag 1 (the seller) of a QR text: base64 of tag, length, value records.
QString sellerOf(const QString& qr) {
    const QByteArray bytes = QByteArray::fromBase64(qr.toLatin1());
    for (qsizetype at = 0; at + 1 < bytes.size();) {
        const int tag = quint8(bytes.at(at));
        const int length = quint8(bytes.at(at + 1));
        if (tag == 1) return QString::fromUtf8(bytes.mid(at + 2, length));
        at += 2 + length;
    }
    return {};
}

}  // namespace

class MoneyReadsAsItIs : public WhatTheShopMeets {
protected:
    // Picks the entry the drop-down shows as `shown`, through the window.
    static bool pickShown(QComboBox* box, const QString& shown) {
        const int at = box->findText(shown);
        return at >= 0 && WindowInput::pick(box, box->itemData(at));
    }
    static double storedSupplierBalance(qint64 id) { return supplierBalance(id); }
    static double derivedSupplierBalance(qint64 id) {
        for (const QVariantMap& row : DerivedBalanceHelper::suppliersWithBalance(SqliteService::db()))
            if (row.value(QStringLiteral("id")).toLongLong() == id) return row.value(QStringLiteral("balance")).toDouble();
        return std::nan("");
    }
    static double keptSupplierBalance(qint64 id) {
        return scalar(QStringLiteral("SELECT ") + DerivedBalanceHelper::keptSupplierBalanceSql("s") +
                          QStringLiteral(" FROM supplier s WHERE s.id = ?"),
                      {id})
            .toDouble();
    }
};

// The page offers the supplier's credit and the return stores that word; a
// cash refund of a credit purchase brings the money into the cash box and
// leaves what the shop owes the supplier as it was, in the journal, the
// stored balance and the derived one alike.
TEST_F(MoneyReadsAsItIs, APurchaseReturnStoresTheMethodChosenAndPostsWhatItMeans) {
    const qint64 box = linkedBox(500);
    struct Case {
        const char* lang;
        const char* shown;   // the entry picked, as the drop-down shows it
        const char* method;  // of the returned invoice
        const char* stored;
        bool cash;           // the cash box takes the refund
    };
    const QList<Case> cases{
        {"ar", "رصيد المورد", "cash", "رصيد المورد", false},
        {"en", "Supplier credit", "cash", "رصيد المورد", false},
        {"ar", "رصيد المورد", "deferred", "رصيد المورد", false},
        {"ar", "نقدي", "deferred", "نقدي", true},
        {"en", "Cash", "deferred", "نقدي", true},
        {"ar", "نقدي", "cash", "نقدي", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.lang, c.shown, c.method).toStdString());
        const bool deferred = QLatin1String(c.method) == QLatin1String("deferred");
        // A credit purchase is owed to the supplier.
        const qint64 supplier = addSupplier(deferred ? 100 : 0);
        const qint64 invoice =
            purchaseInvoice({{tea, "شاي", 1, 100, "علبة"}}, {.method = QString::fromLatin1(c.method), .party = supplier});
        ReturnEntryPage* p = loadReturn(c.lang, "/localReturnsPurchasesInvoiceAdd", invoice);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(pickShown(p->refundBox(), QString::fromUtf8(c.shown))) << shownEntries(p->refundBox()).join(" | ").toStdString();
        const double boxBefore = treasuryBalance(box);
        const double owedBefore = storedSupplierBalance(supplier);
        dialogs->clear();
        confirmReturn(p);
        ASSERT_TRUE(waitFor([this] { return messagesShown().contains(txt("493")); })) << messagesShown().join(" | ").toStdString();
        EXPECT_EQ(scalar("SELECT refund_method FROM returns_purchases_invoices ORDER BY id DESC LIMIT 1").toString(),
                  QString::fromUtf8(c.stored));
        const QList<PostedLine> lines = returnEntryLines(QStringLiteral("purchase_return"));
        ASSERT_FALSE(lines.isEmpty());
        const QString boxCode = scalar("SELECT code FROM accounts WHERE id = ?", {boxAccount}).toString();
        EXPECT_EQ(lines.first().code, c.cash ? boxCode : QStringLiteral("2110"));
        EXPECT_DOUBLE_EQ(lines.first().debit, 100);
        EXPECT_DOUBLE_EQ(treasuryBalance(box), boxBefore + (c.cash ? 100 : 0));
        // What the shop owes the supplier: lowered by a return to his
        // credit, kept by one he paid back in cash.
        const double owed = owedBefore - (c.cash ? 0 : 100);
        EXPECT_DOUBLE_EQ(storedSupplierBalance(supplier), owed);
        EXPECT_DOUBLE_EQ(derivedSupplierBalance(supplier), owed);
        EXPECT_DOUBLE_EQ(keptSupplierBalance(supplier), owed);
    }
}

// A return printed in English names the same seller in its QR code as the
// shop's sales do, with a tax number or without one: the company's Arabic name.
TEST_F(MoneyReadsAsItIs, EveryQrCodeOfTheShopNamesOneSeller) {
    setLanguage("en");
    for (const char* taxNumber : {"300000000000003", ""}) {
        SCOPED_TRACE(taxNumber);
        run("UPDATE company_info SET tax_number = ?", {QString::fromLatin1(taxNumber)});
        const qint64 invoice = saleInvoice({{tea, "Tea", 1, 100, "box"}}, {.taxPercent = 15, .taxAmount = 15});
        SavedSale sold;
        sold.invoiceId = invoice;
        sold.finalAmount = 115.0;
        sold.taxAmount = 15.0;
        const QString saleQr = PosSalePrintData::fromSavedSale(SalePaperReads::asStoredNow(sold)).qrText;
        ReturnRequest r = request(invoice, {item(lineIds[0], "Tea", 1, 100)}, 115);
        r.taxPercent = QStringLiteral("15.00");
        const QVariantMap saved = LocalReturnsStore(ReturnSide::Sales).processReturn(r, std::nullopt);
        ASSERT_EQ(saved.value("status").toString(), "success") << saved.value("message").toString().toStdString();
        const std::optional<SavedReturn> stored = LocalSavedReturn::load(ReturnSide::Sales, saved.value("return_invoice_id").toString());
        ASSERT_TRUE(stored);
        const QString returnQr = ReturnInvoiceDocument::qrText(*stored, ReturnPrintSetup::load());
        EXPECT_EQ(sellerOf(saleQr), QStringLiteral("شركة"));
        EXPECT_EQ(sellerOf(returnQr), sellerOf(saleQr));
    }
}

// A file of an older program keeps the supplier's returns by its own rule,
// which knows no supplier's credit: opened, its sums are counted by this
// program's rule, so a return to the supplier's credit lowers the kept
// balance as it lowers the stored and the derived one.
TEST_F(MoneyReadsAsItIs, AFileKeptByAnOlderRuleIsRecountedWhenOpened) {
    linkedBox(500);
    const QString newWords = QStringLiteral(", 'رصيد المورد', 'Supplier credit'");
    QSqlQuery q = run("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'ext_trg_supplier_return_totals_%'");
    QList<std::pair<QString, QString>> older;
    while (q.next()) older.append({q.value(0).toString(), q.value(1).toString().replace(newWords, QString())});
    q.finish();
    ASSERT_FALSE(older.isEmpty());
    for (const auto& [name, sql] : older) {
        ASSERT_NE(sql, scalar("SELECT sql FROM sqlite_master WHERE name = ?", {name}).toString()) << name.toStdString();
        run(QStringLiteral("DROP TRIGGER %1").arg(name));
        run(sql);
    }
    SqliteService::close();
    ASSERT_TRUE(SqliteService::db().isOpen());
    for (const auto& [name, sql] : older)
        EXPECT_TRUE(scalar("SELECT sql FROM sqlite_master WHERE name = ?", {name}).toString().contains(newWords))
            << name.toStdString();

    const qint64 supplier = addSupplier(0);
    const qint64 invoice = purchaseInvoice({{tea, "شاي", 1, 100, "علبة"}}, {.party = supplier});
    ReturnRequest r = request(invoice, {item(lineIds[0], "شاي", 1, 100)}, 100, QStringLiteral("رصيد المورد"));
    const QVariantMap saved = LocalReturnsStore(ReturnSide::Purchases).processReturn(r, std::nullopt);
    ASSERT_EQ(saved.value("status").toString(), "success") << saved.value("message").toString().toStdString();
    EXPECT_DOUBLE_EQ(storedSupplierBalance(supplier), -100);
    EXPECT_DOUBLE_EQ(derivedSupplierBalance(supplier), -100);
    EXPECT_DOUBLE_EQ(keptSupplierBalance(supplier), -100);
}
