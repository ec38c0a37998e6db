// A return of a document whose stored lines were shared out of its subtotal
// (a sale made from a quotation whose prices held the tax, a purchase made
// from such an order): every conversion the schema knows, in both systems,
// returned whole and in part. A whole return gives back the invoice's stored
// subtotal, tax and final amount to the halala and leaves it owing 0.00,
// its customer or supplier and account back where they were; a partial one
// leaves owing what it did not give back. The return's paper and the
// document's own paper from its register, read back from the PDF, print
// lines that add up to their printed subtotal under the stored totals.

#include "returns_print_fixture.h"

#include "support/return_controllers.h"
#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_register_store.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_register_store.h"
#include "core/constant/app_link.h"
#include "core/functions/document_totals.h"
#include "core/functions/money.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "data/data_source/local/sales/sale_paper_reads.h"
#include "data/model/purchase_invoice_model.h"
#include "documents/print/print_helper.h"
#include "documents/purchases_print/purchase_invoice_a4.h"
#include "documents/purchases_print/purchase_invoice_reprint.h"
#include "documents/purchases_print/purchase_print_data.h"
#include "documents/returns_print/returns_print.h"
#include "documents/sales_print/sale_paper.h"
#include "support/company_server_session.h"
#include "support/paper_figures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using PaperFigures::figureAfter;
using PaperFigures::lineAmounts;

// One line as it was entered, its price with the tax.
struct EnteredLine {
    bool tea;  // else the cup
    const char* unit;
    double quantity;
    double price;
};

// The shops' documents of the issue, at 15 % with the prices holding the tax.
struct Entered {
    const char* name;
    QList<EnteredLine> lines;
};

const Entered kEntered[] = {
    // 564.22 in all; the first line, 1 x 452.182608..., is kept as 452.19.
    {"564.22", {{true, "علبة", 1, 520.01}, {false, "حبة", 1, 1.00}, {true, "كرتون", 1, 43.21}}},
    // A whole return refunded 157.38 of it.
    {"157.37", {{true, "علبة", 1, 10.00}, {false, "حبة", 1, 147.37}}},
    // Its first line, 3 x 33.695652..., is kept as 101.08 and printed 101.09.
    {"101.08", {{true, "علبة", 3, 38.75}, {false, "حبة", 1, 1.02}}},
};

// The conversions: each kind of document a column of the schema marks as
// turned into an invoice.
enum class Member { QuoteSale, OlderFileQuoteSale, OrderPurchase, OlderFileInclusiveSale };

const char* memberName(Member m) {
    switch (m) {
    case Member::QuoteSale: return "sale from a quotation";
    case Member::OlderFileQuoteSale: return "sale from a quotation, kept before the flag";
    case Member::OrderPurchase: return "purchase from an order";
    case Member::OlderFileInclusiveSale: return "sale at prices with the tax, kept before the flag";
    }
    return "";
}

// The table each conversion marks its source in.
const char* sourceTable(Member m) { return m == Member::OrderPurchase ? "purchase_orders" : "quote_invoices"; }

constexpr double kRate = 15;

DocumentTerms inclusiveTerms() {
    DocumentTerms t;
    t.ratePercent = kRate;
    t.pricesIncludeTax = true;
    return t;
}

}  // namespace

class SharedOutReturns : public ReturnsPrintTest {
protected:
    void SetUp() override {
        ReturnsPrintTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString("id", "7");
        prefs().setString("userType", "admin");
        run("UPDATE stock SET quantity = 1000");
        run("UPDATE items_units SET quantity = 1000");
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        server->replyJson("/company_info/viewcompanyinfo.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "شركة"}, {"name_en", "Co"},
                                                           {"phone", "0555"}, {"address", "Riyadh"},
                                                           {"tax_number", "300000000000003"}, {"logo", "logo.png"}}}}});
        server->replyStatus("/upload/logo/logo.png", 404);
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 7}, {"user_name", "u"}, {"name", "U"},
                                                           {"user_type", "admin"}, {"branch_id", "3"}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_en", "North"}}}}});
        server->replyJson(kSale, {{"status", "success"}, {"invoice_id", "41"}});
        server->replyJson("/quote_invoice/convert_quote_to_invoice.php", {{"status", "success"}});
        server->replyJson("/journal_entries/add_journal_entry_auto.php", {{"status", "success"}});
        server->replyJson("/sales_invoice/view_all_invoices.php", {{"status", "success"}, {"data", QJsonArray{}}});
        server->replyJson("/quote_invoice/get_quote_invoices.php", {{"status", "success"}, {"data", QJsonArray{}}});
    }
    void TearDown() override {
        AppLink::reset();
        ReturnsPrintTest::TearDown();
        server.reset();
    }

    static inline const QString kSale = QStringLiteral("/sales_invoice/add_sales_invoice.php");

    // The document as it was kept: its number, its stored figures and its
    // lines' stored amounts and quantities.
    struct Kept {
        QString id;
        double net = 0, tax = 0, finalAmount = 0;
        QList<double> amounts, quantities;
        bool linesHoldTax = false;  // the lines are kept at their prices with the tax
        QJsonObject served;         // online: the invoice as the company's server answers its search
    };

    // The lines of a quotation as its cart keeps them: each price divided,
    // each amount the line's share of the subtotal.
    static QList<NewQuoteLine> quoteLines(const Entered& e, qint64 tea, qint64 cup) {
        QList<double> amounts;
        for (const EnteredLine& l : e.lines) amounts.append(DocumentTotals::lineAmount(l.quantity * l.price));
        const QList<double> nets = DocumentTotals::lineNets(amounts, inclusiveTerms());
        QList<NewQuoteLine> out;
        for (qsizetype i = 0; i < e.lines.size(); ++i) {
            const EnteredLine& l = e.lines.at(i);
            NewQuoteLine q;
            q.productId = QString::number(l.tea ? tea : cup);
            q.productName = l.tea ? QStringLiteral("Tea") : QStringLiteral("Cup");
            q.quantity = l.quantity;
            q.unitPrice = l.price / (1 + kRate / 100);
            q.totalPrice = nets.at(i);
            q.unit = QString::fromUtf8(l.unit);
            out.append(q);
        }
        return out;
    }
    static DocumentTotals totalsOf(const Entered& e) {
        double sum = 0;
        for (const EnteredLine& l : e.lines) sum += DocumentTotals::lineAmount(l.quantity * l.price);
        return DocumentTotals::of(sum, inclusiveTerms());
    }

    Kept keptLocally(Member m, const Entered& e) {
        Kept k;
        const DocumentTotals t = totalsOf(e);
        if (m == Member::OrderPurchase) {
            supplier = addSupplier(0);
            QVariantList lines;
            for (const EnteredLine& l : e.lines)
                lines.append(QVariantMap{{"product_id", l.tea ? tea : cup},
                                         {"product_name", l.tea ? "Tea" : "Cup"},
                                         {"quantity", l.quantity},
                                         {"unit_price", l.price},
                                         {"total_price", DocumentTotals::lineAmount(l.quantity * l.price)},
                                         {"unit", QString::fromUtf8(l.unit)}});
            const LocalPurchaseOrdersData orders;
            const qint64 order = orders.addData(
                lines, {{"order_number", orders.generateOrderNumber()}, {"supplier_id", supplier},
                        {"supplier_name", "مورد"}, {"order_date", "2026-12-20"}, {"expected_delivery_date", QVariant()},
                        {"status", "confirmed"}, {"total_amount", t.total}, {"tax_percent", kRate},
                        {"tax_amount", t.tax}, {"discount_percent", 0}, {"discount_amount", 0},
                        {"final_amount", t.finalAmount}, {"notes", ""}, {"created_by", 7},
                        {"created_at", "2026-12-20T10:00:00.000"}, {"tax_inclusive", true}});
            LocalPurchaseOrdersData::Conversion how;
            how.paymentMethod = "deferred";
            how.taxPercent = kRate;
            how.postEntry = true;
            k.id = QString::number(orders.convertToInvoice(order, how));
        } else {
            customer = addCustomer(0);
            LocalQuoteInvoiceData::NewQuote q;
            q.customerId = QString::number(customer);
            q.customerName = "عميل";
            q.lines = quoteLines(e, tea, cup);
            q.totalAmount = t.total;
            q.taxPercent = kRate;
            q.taxAmount = t.tax;
            q.finalAmount = t.finalAmount;
            q.taxInclusive = true;
            const qint64 quote = LocalQuoteInvoiceData().createQuote(q).value("quote_id").toLongLong();
            const LocalQuoteRegisterStore::Conversion c =
                LocalQuoteRegisterStore::convertInOneCommit(quote, "cash_payment", "deferred", "7", std::nullopt);
            EXPECT_TRUE(c.converted) << c.error.toStdString();
            k.id = c.invoiceId;
            // A file from before the flag holds 0 on every sale, its
            // prices with the tax or not.
            if (m == Member::OlderFileInclusiveSale) run("UPDATE sales_invoices SET tax_inclusive = 0 WHERE id = ?", {k.id});
            if (m == Member::OlderFileQuoteSale) {
                // As a sale from such a quotation was kept before: without
                // its flag, each line at the divided price and its share.
                run("UPDATE sales_invoices SET tax_inclusive = 0 WHERE id = ?", {k.id});
                QSqlQuery ids = run("SELECT id FROM sales_invoice_details WHERE invoice_id = ? ORDER BY id", {k.id});
                QList<qint64> lineIds;
                while (ids.next()) lineIds.append(ids.value(0).toLongLong());
                for (qsizetype i = 0; i < lineIds.size() && i < q.lines.size(); ++i)
                    run("UPDATE sales_invoice_details SET unit_price = ?, total_price = ? WHERE id = ?",
                        {q.lines[i].unitPrice, q.lines[i].totalPrice, lineIds[i]});
            }
        }
        const char* table = m == Member::OrderPurchase ? "purchases_invoices" : "sales_invoices";
        const char* lines = m == Member::OrderPurchase ? "purchases_invoice_details" : "sales_invoice_details";
        QSqlQuery head = run(QStringLiteral("SELECT total_amount, tax_amount, final_amount FROM %1 WHERE id = ?").arg(table),
                             {k.id});
        EXPECT_TRUE(head.next()) << "the conversion keeps an invoice";
        k.net = head.value(0).toDouble();
        k.tax = head.value(1).toDouble();
        k.finalAmount = head.value(2).toDouble();
        QSqlQuery rows = run(QStringLiteral("SELECT total_price, quantity FROM %1 WHERE invoice_id = ? ORDER BY id").arg(lines),
                             {k.id});
        while (rows.next()) {
            k.amounts.append(rows.value(0).toDouble());
            k.quantities.append(rows.value(1).toDouble());
        }
        k.linesHoldTax = m != Member::OlderFileQuoteSale;
        return k;
    }

    // The online conversions: the quotation's sale is sent by the program
    // and kept by the server as sent; the order's invoice is made by the
    // server from the order's lines (its prices as entered, no flag).
    Kept keptOnline(Member m, const Entered& e) {
        Kept k;
        // Each document its own number on the server.
        ++served;
        server->replyJson(kSale, {{"status", "success"}, {"invoice_id", QString::number(served)}});
        const DocumentTotals t = totalsOf(e);
        QJsonArray items;
        if (m == Member::OrderPurchase) {
            for (const EnteredLine& l : e.lines)
                items.append(QJsonObject{{"product_name", l.tea ? "Tea" : "Cup"}, {"quantity", l.quantity},
                                         {"unit_price", l.price},
                                         {"total_price", DocumentTotals::lineAmount(l.quantity * l.price)},
                                         {"unit", QString::fromUtf8(l.unit)}});
            k.net = t.total;
            k.tax = t.tax;
            k.finalAmount = t.finalAmount;
            k.linesHoldTax = true;
        } else {
            // The quotation as the online cart keeps it on the server.
            QJsonArray details;
            for (const NewQuoteLine& l : quoteLines(e, tea, cup))
                details.append(QJsonObject{{"id", details.size() + 1}, {"quote_id", 7}, {"product_id", l.productId},
                                           {"product_name", l.productName}, {"quantity", l.quantity},
                                           {"unit_price", l.unitPrice}, {"total_price", l.totalPrice},
                                           {"unit", l.unit}, {"addons_price", 0}});
            const QJsonObject quote{{"id", 7}, {"branch_id", "3"}, {"customer_id", "12"}, {"customer_name", "Sara"},
                                    {"total_amount", t.total}, {"tax_percent", "15"}, {"discount_percent", "0"},
                                    {"tax_amount", t.tax}, {"discount_amount", "0"}, {"final_amount", t.finalAmount},
                                    {"created_at", "2026-12-20 10:20:30"}, {"converted_to_invoice", 0},
                                    {"details", details}};
            server->replyJson("/quote_invoice/get_quote_details.php", {{"status", "success"}, {"data", quote}});
            server->clearRequests();
            QuoteRegisterController c(std::make_unique<OnlineQuoteRegisterStore>());
            bool closed = false;
            c.convertToSalesInvoice([&closed] { closed = true; }, QuoteInvoiceModel::fromJson(quote.toVariantMap()),
                                    "cash_payment", "deferred");
            EXPECT_TRUE(waitFor([&c] { return !c.isConverting; }, 8000));
            EXPECT_TRUE(closed) << "the quotation was sold";
            // The server keeps the sale as it was sent.
            FakeCompanyServer::Request sent;
            for (const FakeCompanyServer::Request& r : server->requests())
                if (r.path == kSale) sent = r;
            items = QJsonDocument::fromJson(sent.form.value("items").toUtf8()).array();
            k.net = sent.form.value("total_amount").toDouble();
            k.tax = sent.form.value("tax_amount").toDouble();
            k.finalAmount = sent.form.value("final_amount").toDouble();
            k.linesHoldTax = false;
        }
        QJsonArray numbered;
        for (const QJsonValue& v : items) {
            QJsonObject line = v.toObject();
            line.insert("id", numbered.size() + 1);
            k.amounts.append(line.value("total_price").toVariant().toDouble());
            k.quantities.append(line.value("quantity").toVariant().toDouble());
            numbered.append(line);
        }
        k.id = QString::number(served);
        k.served = {{"status", "success"},
                    {"invoice", QJsonObject{{"id", served}, {"created_at", "2026-12-20 10:30:00"}, {"tax_percent", "15"},
                                            {"tax_amount", k.tax}, {"total_amount", k.net},
                                            {"final_amount", k.finalAmount}, {"discount_amount", 0},
                                            {"selected_payment_method", "deferred"}, {"customer_name", "Sara"},
                                            {"supplier_name", "مورد"}, {"delivery_number", ""}}},
                    {"items", numbered}};
        return k;
    }

    std::unique_ptr<ReturnEntryController> entry(bool online, bool purchases) {
        std::unique_ptr<ReturnEntryController> c;
        if (online && purchases)
            c = std::make_unique<ReturnsPurchasesInvoiceAddControllerImp>(std::make_unique<OnlineReturnsSideStore>(ReturnSide::Purchases));
        else if (online)
            c = std::make_unique<ReturnsSalesInvoiceAddControllerImp>(std::make_unique<OnlineReturnsSideStore>(ReturnSide::Sales));
        else if (purchases)
            c = std::make_unique<ReturnsPurchasesInvoiceAddControllerImp>(std::make_unique<LocalReturnsSideStore>(ReturnSide::Purchases));
        else
            c = std::make_unique<ReturnsSalesInvoiceAddControllerImp>(std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales));
        c->onInit();
        return c;
    }

    // What the return gave back, as stored (locally) or sent (online), and its paper.
    struct Returned {
        double finalAmount = -1;
        QString id;  // the return's number (locally)
        QString paper;
        QByteArray pdf;
    };
    Returned giveBack(bool online, bool purchases, const Kept& k, bool whole) {
        Returned got;
        const QString path = purchases ? QStringLiteral("/purchases_invoice/returns_purchases_invoice.php")
                                       : QStringLiteral("/sales_invoice/returns_sales_invoice.php");
        if (online) {
            server->replyJsonWhen(path, "invoice_barcode", k.served);
            server->replyJsonWhen(path, "return_items", {{"status", "success"}, {"return_invoice_id", "57"}});
            server->clearRequests();
        }
        std::unique_ptr<ReturnEntryController> c = entry(online, purchases);
        c->searchInvoiceByBarcode(k.id);
        if (!waitFor([&c] { return !c->isLoading() && c->invoice().has_value(); })) {
            ADD_FAILURE() << "the invoice was not found";
            return got;
        }
        const QList<ReturnInvoiceLine> lines = c->invoiceItems();
        for (const ReturnInvoiceLine& l : lines) {
            c->addToReturn(l);
            if (!whole) break;
            while (c->returnItem(l.id)->quantity < l.quantity) c->increaseReturnQuantity(l.id);
        }
        // A supplier's return settles against his account.
        if (purchases) c->refundMethod = c->returnRefundMethod().at(2);
        dialogs->clear();
        dialogs->setAutoAnswer(true);
        const qsizetype before = out->shares.size();
        c->processReturn();
        const bool printed = waitFor([&] { return out->shares.size() > before && !c->invoice(); }, 8000);
        dialogs->setAutoAnswer(std::nullopt);
        if (!printed) {
            ADD_FAILURE() << "the return was not saved and printed";
            return got;
        }
        got.pdf = out->shares.last().pdf;
        got.paper = PdfText::text(got.pdf);
        if (online) {
            for (const FakeCompanyServer::Request& r : server->requests())
                if (r.path == path && r.form.contains("return_items"))
                    got.finalAmount = r.form.value("final_return_amount").toDouble();
        } else {
            const char* table = purchases ? "returns_purchases_invoices" : "returns_sales_invoices";
            got.id = scalar(QStringLiteral("SELECT MAX(id) FROM %1").arg(table)).toString();
            got.finalAmount =
                scalar(QStringLiteral("SELECT final_return_amount FROM %1 WHERE id = ?").arg(table), {got.id}).toDouble();
        }
        return got;
    }

    // The document's own paper as its register prints it again.
    QString documentPaper(bool online, bool purchases, const Kept& k) {
        if (purchases && !online) {
            const qsizetype before = out->shares.size();
            EXPECT_EQ(reprintPurchaseInvoice(k.id), "");
            return out->shares.size() > before ? PdfText::text(out->shares.last().pdf) : QString();
        }
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        if (purchases) {
            QVariantMap row = k.served.value("invoice").toObject().toVariantMap();
            row.insert("details", k.served.value("items").toArray().toVariantList());
            CompanyInfoModel company;
            company.nameAr = QStringLiteral("شركة");
            company.nameEn = QStringLiteral("Co");
            company.taxNumber = QStringLiteral("300000000000003");
            return PdfText::text(
                PurchaseInvoiceA4::build(PurchasePrintData::fromStored(PurchaseInvoiceModel::fromJson(row), company, QImage()),
                                         font)
                    .toPdf());
        }
        std::optional<SavedSale> sale;
        if (online) {
            QVariantMap row = k.served.value("invoice").toObject().toVariantMap();
            row.insert("details", k.served.value("items").toArray().toVariantList());
            sale = SavedSale::fromStoredInvoice(row);
        } else {
            sale = SalePaperReads::storedSale(k.id.toLongLong());
        }
        EXPECT_TRUE(sale.has_value());
        if (!sale) return {};
        PosPrintSettings settings;
        settings.stamp = false;
        return PdfText::text(SalePaper::reprint(PosSalePrintData::fromSavedSale(*sale), settings, font).toPdf());
    }

    // A paper's lines (the English A4 page's amount column, at each line's
    // end) add up to its printed subtotal; its subtotal, tax and total are
    // the figures given.
    static void expectPaper(const QString& page, int lineCount, double net, double tax, double finalAmount) {
        QString why;
        const QList<double> lines = lineAmounts(page, {"Tea", "Cup"}, true);
        double sum = 0;
        for (double v : lines) sum += v;
        EXPECT_EQ(lines.size(), lineCount) << qPrintable(page);
        const double subtotal = figureAfter(page, txt("198"), &why);
        EXPECT_EQ(Money::text(sum), Money::text(subtotal)) << "the lines add up to the subtotal\n" << qPrintable(page);
        EXPECT_EQ(Money::text(subtotal), Money::text(net)) << qPrintable(why) << qPrintable(page);
        EXPECT_EQ(Money::text(figureAfter(page, txt("205"), &why)), Money::text(tax)) << qPrintable(why);
        EXPECT_EQ(Money::text(figureAfter(page, txt("200"), &why)), Money::text(finalAmount)) << qPrintable(why);
    }

    // What the invoice still leaves owing, as every aging and statement reads it.
    static double owing(bool purchases, const QString& id) {
        return scalar("SELECT remaining FROM ext_aging_documents WHERE side = ? AND doc_id = ?", {purchases ? 1 : 0, id})
            .toDouble();
    }

    std::unique_ptr<FakeCompanyServer> server;
    qint64 customer = 0;
    qint64 supplier = 0;
    qint64 served = 40;
};

// Every conversion the schema marks (a column of its source naming the
// invoice it became) x whole and partial return x both systems: the stored
// figures and both papers, with the issue's own figures.
TEST_F(SharedOutReturns, AReturnOfASharedOutDocumentGivesBackWhatItKept) {
    struct Case {
        bool online;
        Member member;
    };
    QList<Case> cases;
    QSqlQuery marked = run("SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' AND "
                           "p.name LIKE 'converted_to_invoice%' ORDER BY m.name");
    while (marked.next()) {
        const QString table = marked.value(0).toString();
        qsizetype members = 0;
        for (const bool online : {false, true})
            for (const Member m : {Member::QuoteSale, Member::OlderFileQuoteSale, Member::OrderPurchase})
                // The company's server keeps no flag: its sales are all kept as before it.
                if (table == QLatin1String(sourceTable(m)) && !(online && m == Member::OlderFileQuoteSale)) {
                    cases.append({online, m});
                    ++members;
                }
        EXPECT_GT(members, 0) << qPrintable(table) << " is turned into invoices and has no member here";
    }
    ASSERT_FALSE(cases.isEmpty());
    for (const Case& c : cases)
        for (const Entered& e : kEntered)
            for (const bool whole : {true, false}) {
                const bool purchases = c.member == Member::OrderPurchase;
                SCOPED_TRACE(QStringLiteral("%1, %2, %3 return of %4")
                                 .arg(c.online ? "online" : "local", memberName(c.member), whole ? "whole" : "partial",
                                      e.name)
                                 .toStdString());
                prefs().setString("mode", c.online ? "online" : "local");
                const char* account = purchases ? "2110" : "1120";
                const double accountBefore = balanceOf(account);
                const Kept k = c.online ? keptOnline(c.member, e) : keptLocally(c.member, e);
                ASSERT_FALSE(k.id.isEmpty());
                if (&e == &kEntered[0] && c.member == Member::OlderFileQuoteSale) {
                    // 1 x 452.182608... kept as 452.19, under 490.63 + 73.59.
                    EXPECT_EQ(Money::text(k.amounts.value(0)), "452.19");
                    EXPECT_NEAR(scalar("SELECT unit_price FROM sales_invoice_details WHERE invoice_id = ? ORDER BY id "
                                       "LIMIT 1",
                                       {k.id})
                                    .toDouble(),
                                452.182608, 1e-6);
                    EXPECT_EQ(Money::text(k.net), "490.63");
                    EXPECT_EQ(Money::text(k.tax), "73.59");
                }
                ASSERT_EQ(Money::text(k.finalAmount), Money::text(totalsOf(e).finalAmount));

                // The document's own paper: its lines add up to its subtotal.
                expectPaper(documentPaper(c.online, purchases, k), int(e.lines.size()), k.net, k.tax, k.finalAmount);

                const Returned r = giveBack(c.online, purchases, k, whole);
                ASSERT_GE(r.finalAmount, 0);
                // What the lines given back were kept at.
                const double given = whole ? [&] {
                    double s = 0;
                    for (double a : k.amounts) s += a;
                    return s;
                }()
                                           : DocumentTotals::lineAmount(k.amounts[0] / k.quantities[0]);
                double net = 0, tax = 0, finalAmount = 0;
                if (whole) {
                    net = k.net;
                    tax = k.tax;
                    finalAmount = k.finalAmount;
                } else if (k.linesHoldTax) {
                    finalAmount = given;
                    net = Money::round(given / (1 + kRate / 100));
                    tax = Money::round(given - net);
                } else {
                    net = given;
                    tax = Money::round(given * kRate / 100);
                    finalAmount = Money::round(net + tax);
                }
                EXPECT_EQ(Money::text(r.finalAmount), Money::text(finalAmount)) << "what the return gives back";
                // The return's paper: the lines given back (online, every
                // line of the invoice) add up to its subtotal and tax.
                const int printedLines = c.online ? int(e.lines.size()) : (whole ? int(e.lines.size()) : 1);
                expectPaper(r.paper, printedLines, net, tax, finalAmount);
                if (!c.online) {
                    // The same paper again from the returns' register.
                    const qsizetype before = out->shares.size();
                    ASSERT_EQ(printReturnDetails(saved(purchases, r.id)), "");
                    ASSERT_EQ(out->shares.size(), before + 1);
                    expectPaper(PdfText::text(out->shares.last().pdf), printedLines, net, tax, finalAmount);
                }
                if (whole && QLatin1String(e.name) == QLatin1String("157.37")) {
                    const QMap<int, QString> tags = tagsOf(symbolOf(r.pdf, "qrcode"));
                    EXPECT_EQ(tags.value(4), Money::text(k.finalAmount)) << "the return's code";
                    EXPECT_EQ(tags.value(5), Money::text(k.tax));
                }
                if (!c.online) {
                    // What the invoice leaves owing, the party's balance and
                    // its account: all of it given back, or the rest.
                    const double left = Money::round(k.finalAmount - finalAmount);
                    EXPECT_EQ(Money::text(owing(purchases, k.id)), Money::text(left));
                    EXPECT_EQ(Money::text(purchases ? supplierBalance(supplier) : customerBalance(customer)),
                              Money::text(left));
                    EXPECT_EQ(Money::text(std::abs(balanceOf(account) - accountBefore)), Money::text(left)) << account;
                }
            }
}

// A line edit in the register of a converted document whose lines were
// shared out of its subtotal: the register's edit form gives the price back
// as it shows it, to the halala. An edit that changes nothing moves nothing;
// a changed quantity (on the shared-out line or another) moves the invoice,
// its journal entry and its party's balance only by what it changed, and the
// register's paper prints the stored figures with lines that add up to them.
class SharedOutEdits : public SharedOutReturns {};

TEST_F(SharedOutEdits, AnEditMovesTheInvoiceOnlyByWhatItChanged) {
    enum class Edit { Nothing, AnotherLine, TheLine };
    const auto editName = [](Edit e) {
        return e == Edit::Nothing ? "an edit that changes nothing"
                                  : e == Edit::AnotherLine ? "another line's quantity" : "the line's quantity";
    };
    prefs().setString("mode", "local");
    for (const Member m :
         {Member::QuoteSale, Member::OlderFileQuoteSale, Member::OlderFileInclusiveSale, Member::OrderPurchase})
        for (const Entered* e : {&kEntered[0], &kEntered[2]})
            for (const Edit edit : {Edit::Nothing, Edit::AnotherLine, Edit::TheLine}) {
                SCOPED_TRACE(QStringLiteral("%1, %2, %3").arg(memberName(m), e->name, editName(edit)).toStdString());
                const bool purchases = m == Member::OrderPurchase;
                const char* account = purchases ? "2110" : "1120";
                const char* table = purchases ? "purchases_invoice_details" : "sales_invoice_details";
                const double accountBefore = balanceOf(account);
                const Kept k = keptLocally(m, *e);
                ASSERT_FALSE(k.id.isEmpty());
                QList<qint64> ids;
                QList<double> prices;
                QSqlQuery rows =
                    run(QStringLiteral("SELECT id, unit_price FROM %1 WHERE invoice_id = ? ORDER BY id").arg(table), {k.id});
                while (rows.next()) {
                    ids.append(rows.value(0).toLongLong());
                    prices.append(rows.value(1).toDouble());
                }
                ASSERT_EQ(ids.size(), e->lines.size());
                // The first line is the one shared out (452.19 for 1 x 452.182608..., 101.08 for 3 x 33.695652...).
                const qsizetype at = edit == Edit::AnotherLine ? 1 : 0;
                const double quantity = k.quantities[at] + (edit == Edit::Nothing ? 0 : 1);
                const double shownPrice = Money::round(prices[at]);
                const QVariantMap reply =
                    purchases ? LocalPurchasesInvoiceData().updateInvoiceDetail(ids[at], quantity, shownPrice)
                              : LocalSalesInvoiceData().updateInvoiceItem(ids[at], quantity, shownPrice);
                ASSERT_EQ(reply.value("status").toString(), "success") << reply.value("message").toString().toStdString();

                // What the document holds now: the edited line at its new
                // quantity and its price as kept, the others as kept.
                QList<double> amounts = k.amounts;
                if (edit != Edit::Nothing) amounts[at] = DocumentTotals::lineAmount(quantity * prices[at]);
                double sum = 0;
                for (const double a : amounts) sum += a;
                DocumentTerms terms;
                terms.ratePercent = kRate;
                terms.pricesIncludeTax = k.linesHoldTax;
                DocumentTotals want = DocumentTotals::of(sum, terms);
                if (edit == Edit::Nothing) {
                    want.total = k.net;
                    want.tax = k.tax;
                    want.finalAmount = k.finalAmount;
                }
                QList<double> stored;
                QSqlQuery after =
                    run(QStringLiteral("SELECT total_price FROM %1 WHERE invoice_id = ? ORDER BY id").arg(table), {k.id});
                while (after.next()) stored.append(after.value(0).toDouble());
                for (qsizetype i = 0; i < amounts.size(); ++i)
                    EXPECT_EQ(Money::text(stored.value(i)), Money::text(amounts[i])) << "line " << i;
                QSqlQuery head = run(QStringLiteral("SELECT total_amount, tax_amount, final_amount FROM %1 WHERE id = ?")
                                         .arg(purchases ? "purchases_invoices" : "sales_invoices"),
                                     {k.id});
                ASSERT_TRUE(head.next());
                EXPECT_EQ(Money::text(head.value(0).toDouble()), Money::text(want.total));
                EXPECT_EQ(Money::text(head.value(1).toDouble()), Money::text(want.tax));
                EXPECT_EQ(Money::text(head.value(2).toDouble()), Money::text(want.finalAmount));
                // The credit invoice still owes all of it: its aging, its
                // party and its account.
                EXPECT_EQ(Money::text(owing(purchases, k.id)), Money::text(want.finalAmount));
                EXPECT_EQ(Money::text(purchases ? supplierBalance(supplier) : customerBalance(customer)),
                          Money::text(want.finalAmount));
                EXPECT_EQ(Money::text(std::abs(balanceOf(account) - accountBefore)), Money::text(want.finalAmount))
                    << account;
                expectPaper(documentPaper(false, purchases, k), int(e->lines.size()), want.total, want.tax,
                            want.finalAmount);
            }
}
