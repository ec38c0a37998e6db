// One rule for a document's money from the cart to its return: the tax of
// the taxable sum, rounded once, kept through the register's edit, the
// return, the conversion of a quotation or an order, the online request and
// the e-invoice; and every printed column of line figures adds up to the
// printed total.
#include "support/company_server_session.h"
#include "support/pdf_text.h"
#include "support/recording_print_output.h"
#include "support/sale_seed_test.h"

#include "support/purchase_carts.h"
#include "support/return_controllers.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"
#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_register_store.h"
#include "support/sales_carts.h"
#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_store.h"
#include "core/functions/document_totals.h"
#include "core/functions/money.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"
#include "data/model/purchase_order_item_model.h"
#include "data/model/quote_invoice_model.h"
#include "documents/print/document_print_helper.h"
#include "documents/purchase_order_print/purchase_order_document.h"
#include "documents/purchases_print/purchase_invoice_reprint.h"
#include "documents/quote_print/quote_document.h"
#include "documents/sales_print/pos_sales_invoice_printer.h"
#include "data/data_source/local/sales/sale_paper_reads.h"
#include "documents/sales_print/sale_paper.h"
#include "zatca_settings/services/zatca_database.h"
#include "zatca_settings/services/zatca_main_service.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace {

struct BasketLine {
    double quantity;
    double price;
};

// A basket as a cashier enters it: 15 % tax on top of the prices or inside
// them, a discount percent, and its lines.
struct Basket {
    const char* name;
    bool inclusive;
    double discount;
    QList<BasketLine> lines;
};

// The awkward baskets: sums whose lines' taxes, each rounded on its own,
// miss the tax of the sum; quantities with decimals; discounts; one to
// twenty lines.
QList<Basket> baskets() {
    QList<Basket> out = {
        {"two lines a halala apart", false, 0, {{1, 519.96}, {1, 53.55}}},
        {"one line", false, 0, {{3, 0.35}}},
        {"decimal quantities", false, 0, {{2.5, 3.33}, {0.75, 12.47}, {1.333, 7.77}}},
        {"a discount", false, 7.5, {{1, 519.96}, {1, 53.55}, {3, 0.05}}},
        {"prices with the tax", true, 0, {{4, 130}, {1, 53.55}, {3, 0.35}}},
        {"prices with the tax, decimals and a discount", true, 10, {{2.5, 3.33}, {0.75, 12.47}, {1, 62.95}}},
    };
    Basket twenty{"twenty lines", false, 0, {}};
    Basket twentyIn{"twenty lines with the tax", true, 5, {}};
    for (int i = 0; i < 20; ++i) {
        twenty.lines.append({1.0 + (i % 3) * 0.5, 0.33 + i * 1.07});
        twentyIn.lines.append({1.0 + (i % 4), 0.07 + i * 2.13});
    }
    out << twenty << twentyIn;
    return out;
}

// The tax of the taxable sum, as every document of the basket must store it.
DocumentTotals ruleFor(const Basket& b, bool discountOnSubtotal = false) {
    double sum = 0;
    for (const BasketLine& l : b.lines) sum += Money::round(l.quantity * l.price);
    return DocumentTotals::of(sum, {.ratePercent = 15,
                                    .pricesIncludeTax = b.inclusive,
                                    .discountPercent = b.discount,
                                    .discountOnSubtotal = discountOnSubtotal});
}

// Keeps what a sale hands to e-invoicing.
class RecordingZatca : public ZatcaMainService {
public:
    void sendInvoice(const ZatcaSendInput& in, QObject*, SendDone) override { sent.append(in); }
    QList<ZatcaSendInput> sent;
};

// The rows of a detailed product table as the paper reads: the line's total
// with tax, its tax and its price, the first three amounts of its row.
struct PrintedRow {
    double withTax = 0;
    double tax = 0;
};
QList<PrintedRow> detailedRows(const QString& text) {
    static const QRegularExpression row(QStringLiteral("^\\s*(-?\\d+\\.\\d\\d)\\s+(-?\\d+\\.\\d\\d)\\s+(-?\\d+\\.\\d\\d)\\s+\\d"));
    QList<PrintedRow> out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch()) out.append({m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return out;
}

}  // namespace

// The sale seed's file with twenty more items (one unit each, in stock), the
// interface in Arabic, prints recorded, e-invoicing on through a recorder,
// and the returns and sales posted.
class OneMoneyRule : public SaleSeedTest {
protected:
    void SetUp() override {
        SaleSeedTest::SetUp();
        if (HasFatalFailure()) return;
        zeroTaxCart = false;
        setLanguage("ar");
        const QStringList letters = QString::fromUtf8("ا ب ت ث ج ح خ د ذ ر ز س ش ص ض ط ظ ع غ ف").split(QLatin1Char(' '));
        for (int i = 0; i < 20; ++i) {
            const QString name = QStringLiteral("صنف ") + letters[i];
            const qint64 id = addItem(name, name, QStringLiteral("9%1").arg(i, 3, 10, QLatin1Char('0')));
            addUnit(id, QStringLiteral("حبة"), QStringLiteral("piece"), 1, 100000);
            run("INSERT INTO stock (items_id, unit_name, quantity) VALUES (?, 'حبة', 100000)", {id});
            items.append({id, name});
        }
        output = new RecordingPrintOutput;
        output->dialogAnswer = PrintOutcome{};
        Services::put<PrintOutput>(output, true);
        zatca = static_cast<RecordingZatca*>(Services::put<ZatcaMainService>(new RecordingZatca));
        prefs().setBool("link_zatca", true);
        ASSERT_TRUE(ZatcaDatabase().getSettings().has_value());
        run("UPDATE zatca_settings SET isActive = 1 WHERE id = 1");
        prefs().setBool("journal_auto_returns", true);
        prefs().setString("invoice_template_type", "detailed");
    }
    void TearDown() override {
        quoteCart.reset();
        onlineCart.reset();
        salePrinter.reset();
        SaleSeedTest::TearDown();
    }

    ItemsModel lineItem(int i) const { return itemOf(items[i].first, items[i].second, items[i].second); }

    // The basket through the till's cart, paid in cash; the cart's shown
    // lines checked against its subtotal first. The new invoice's id.
    qint64 sell(const Basket& b) {
        SalesCartController& c = makeCart();
        c.taxPercentController.setText("15");
        c.taxInclusive = b.inclusive;
        c.discountPercentController.setText(QString::number(b.discount));
        for (int i = 0; i < b.lines.size(); ++i)
            c.addToCart(lineItem(i), QStringLiteral("حبة"), b.lines[i].quantity, b.lines[i].price);
        EXPECT_EQ(c.cartItems.size(), b.lines.size());
        double shown = 0;
        for (const CartItemsModel& line : c.cartItems) shown += Money::round(c.getEffectiveTotal(line));
        EXPECT_EQ(Money::text(shown), Money::text(c.totalAmount())) << "the cart's lines add up to its subtotal";
        c.paymentKind = "cash_payment";
        c.receivedAmountController.setText(QString::number(c.finalAmount() + 1000, 'f', 2));
        c.saveInvoice();
        return lastInvoiceId().toLongLong();
    }
    static QVariantMap figures(const char* table, qint64 id) {
        QSqlQuery q = run(QStringLiteral("SELECT total_amount, tax_amount, discount_amount, final_amount FROM %1 "
                                         "WHERE id = ?")
                              .arg(QLatin1String(table)),
                          {id});
        QVariantMap m;
        if (q.next())
            m = {{"total", Money::text(q.value(0).toDouble())},
                 {"tax", Money::text(q.value(1).toDouble())},
                 {"discount", Money::text(q.value(2).toDouble())},
                 {"final", Money::text(q.value(3).toDouble())}};
        return m;
    }
    static QVariantMap figuresOf(const DocumentTotals& t) {
        return {{"total", Money::text(t.total)},
                {"tax", Money::text(t.tax)},
                {"discount", Money::text(t.discount)},
                {"final", Money::text(t.finalAmount)}};
    }
    // The detailed paper of the sale just saved, as text.
    QString salePaper() {
        if (!salePrinter) salePrinter = std::make_unique<PosSalesInvoicePrinter>();
        output->dialogPrints.clear();
        output->shares.clear();
        output->directPrints.clear();
        EXPECT_EQ(salePrinter->print(*cart->lastSavedSale), "");
        // With no printer set up the invoice comes out as a shared PDF.
        if (!output->shares.isEmpty()) return PdfText::text(output->shares.first().pdf);
        return output->dialogPrints.isEmpty() ? QString() : PdfText::text(output->dialogPrints.first().pdf);
    }
    // The detailed rows of a paper: one per line, their tax column adding up
    // to the document's stored tax and their totals with tax to its
    // subtotal and tax.
    static void expectRowsAddUp(const QString& paper, const Basket& b, const QVariantMap& stored) {
        const QList<PrintedRow> rows = detailedRows(paper);
        ASSERT_EQ(rows.size(), b.lines.size()) << paper.toStdString();
        double taxes = 0, withTax = 0;
        for (const PrintedRow& r : rows) {
            taxes += r.tax;
            withTax += r.withTax;
        }
        EXPECT_EQ(Money::text(taxes), stored["tax"].toString()) << paper.toStdString();
        EXPECT_EQ(Money::text(withTax), Money::text(stored["total"].toDouble() + stored["tax"].toDouble()))
            << paper.toStdString();
    }
    // Returns the sale's lines (all of them, or the first only) at their
    // full quantities through the return page; the return's amounts as the
    // page books them.
    ReturnAmounts returnOf(qint64 invoice, bool all, bool submit) {
        ReturnsSalesInvoiceAddControllerImp page{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
        page.onInit();
        page.setPrintAsker([](const QString&) {});
        page.searchInvoiceByBarcode(QString::number(invoice));
        const QList<ReturnInvoiceLine> lines = page.invoiceItems();
        EXPECT_FALSE(lines.isEmpty()) << dialogs->lastRequest().message.toStdString();
        for (const ReturnInvoiceLine& l : lines) {
            page.addToReturn(l);
            for (double q = 1; q < l.quantity + 1; ++q) page.increaseReturnQuantity(l.id);
            if (!all) break;
        }
        const ReturnAmounts a = page.returnAmounts();
        if (submit) {
            // The sale's own dialogs are closed first: the next answer is the return's confirmation.
            for (int i = 0; i < 20 && dialogs->answer(false); ++i) {
            }
            page.processReturn();
            dialogs->answer(true);
            if (!page.pendingPrintReturnId().isEmpty())
                page.answerPrintQuestion(ReturnEntryController::PrintAnswer::No);
        }
        return a;
    }

    QList<std::pair<qint64, QString>> items;
    RecordingPrintOutput* output = nullptr;
    RecordingZatca* zatca = nullptr;
    std::unique_ptr<PosSalesInvoicePrinter> salePrinter;
    std::unique_ptr<QuoteCartController> quoteCart;
    std::unique_ptr<SalesCartController> onlineCart;
    std::unique_ptr<FakeCompanyServer> server;
};

// Two lines at 519.96 and 53.55 at 15 %: the tax of their sum (86.0265),
// not the sum of their rounded taxes (77.99 + 8.03); an edit of a line to
// its own quantity and price moves no figure and posts no difference.
TEST_F(OneMoneyRule, TwoLinesKeepTheTaxOfTheirSumThroughAnEditThatChangesNothing) {
    const qint64 id = sell(baskets().first());
    EXPECT_EQ(figures("sales_invoices", id),
              (QVariantMap{{"total", "573.51"}, {"tax", "86.03"}, {"discount", "0.00"}, {"final", "659.54"}}));
    const int entries = count("journal_entries");
    const qint64 line = scalar("SELECT MIN(id) FROM sales_invoice_details WHERE invoice_id = ?", {id}).toLongLong();
    ASSERT_EQ(store.updateInvoiceItem(line, 1, 519.96).value("status").toString(), "success");
    EXPECT_EQ(figures("sales_invoices", id),
              (QVariantMap{{"total", "573.51"}, {"tax", "86.03"}, {"discount", "0.00"}, {"final", "659.54"}}));
    EXPECT_EQ(count("journal_entries"), entries) << "no 0.01 difference entry";
}

// A sale of an older file, stored with the sum of its lines' rounded taxes
// (86.02 / 659.53): an edit that changes nothing keeps those figures, its
// reprint's tax column adds up to them, and its full return gives them back.
TEST_F(OneMoneyRule, AnOlderSaleTotalledLineByLineKeepsPrintsAndReturnsItsStoredFigures) {
    const qint64 id = sell(baskets().first());
    run("UPDATE sales_invoices SET tax_amount = 86.02, final_amount = 659.53 WHERE id = ?", {id});
    const QVariantMap older{{"total", "573.51"}, {"tax", "86.02"}, {"discount", "0.00"}, {"final", "659.53"}};
    const int entries = count("journal_entries");
    const qint64 line = scalar("SELECT MIN(id) FROM sales_invoice_details WHERE invoice_id = ?", {id}).toLongLong();
    ASSERT_EQ(store.updateInvoiceItem(line, 1, 519.96).value("status").toString(), "success");
    EXPECT_EQ(figures("sales_invoices", id), older);
    EXPECT_EQ(count("journal_entries"), entries);

    const std::optional<SavedSale> kept = SalePaperReads::storedSale(id);
    ASSERT_TRUE(kept.has_value());
    const PosSalePrintData d = PosSalePrintData::fromSavedSale(*kept);
    PosPrintSettings settings;
    settings.detailed = true;
    expectRowsAddUp(PdfText::text(SalePaper::reprint(d, settings, Print::PrintFont()).toPdf()), baskets().first(), older);

    const ReturnAmounts whole = returnOf(id, true, true);
    EXPECT_EQ(Money::text(whole.tax), "86.02");
    EXPECT_EQ(Money::text(whole.finalAmount), "659.53");
}

// Each basket through the till: stored by the rule, handed to e-invoicing
// with those figures, printed with a tax column that adds up to the printed
// tax, kept by an edit that changes nothing; a partial return takes the tax
// of its own sum and the full return gives back exactly what was paid.
TEST_F(OneMoneyRule, ASaleKeepsItsFiguresFromTheCartToItsReturn) {
    for (const Basket& b : baskets()) {
        SCOPED_TRACE(b.name);
        const double boxBefore = scalar("SELECT current_balance FROM treasuries WHERE id = ?", {treasury}).toDouble();
        const int sentBefore = int(zatca->sent.size());
        const qint64 id = sell(b);
        ASSERT_GT(id, 0) << dialogs->lastRequest().message.toStdString();
        const QVariantMap stored = figures("sales_invoices", id);
        EXPECT_EQ(stored, figuresOf(ruleFor(b)));
        if (b.inclusive && b.discount == 0) {
            double prices = 0;
            for (const BasketLine& l : b.lines) prices += Money::round(l.quantity * l.price);
            EXPECT_EQ(stored["final"].toString(), Money::text(prices)) << "the prices' sum is paid";
        }

        // The e-invoice carries the stored figures.
        ASSERT_EQ(zatca->sent.size(), sentBefore + 1);
        EXPECT_EQ(Money::text(zatca->sent.last().vatAmount), stored["tax"].toString());
        EXPECT_EQ(Money::text(zatca->sent.last().netAmount + zatca->sent.last().vatAmount), stored["final"].toString());

        // The detailed paper's rows share out the stored tax.
        expectRowsAddUp(salePaper(), b, stored);

        // An edit to the same quantity and price.
        const int entries = count("journal_entries");
        QSqlQuery first = run("SELECT id, quantity, unit_price FROM sales_invoice_details WHERE invoice_id = ? "
                              "ORDER BY id LIMIT 1",
                              {id});
        ASSERT_TRUE(first.next());
        ASSERT_EQ(store.updateInvoiceItem(first.value(0).toLongLong(), first.value(1).toDouble(), first.value(2).toDouble())
                      .value("status")
                      .toString(),
                  "success");
        EXPECT_EQ(figures("sales_invoices", id), stored);
        EXPECT_EQ(count("journal_entries"), entries);

        // A partial return: the tax of the returned lines' sum.
        const double firstLine = Money::round(b.lines.first().quantity * b.lines.first().price);
        const ReturnAmounts part = returnOf(id, false, false);
        EXPECT_EQ(Money::text(part.total), Money::text(firstLine));
        if (b.inclusive) {
            EXPECT_EQ(Money::text(part.net), Money::text(Money::round(firstLine / 1.15)));
            EXPECT_EQ(Money::text(part.net + part.tax), Money::text(firstLine));
        } else {
            EXPECT_EQ(Money::text(part.tax), Money::text(Money::round(firstLine * 15 / 100)));
        }

        // The full return gives back exactly the sale's tax and final amount.
        const ReturnAmounts whole = returnOf(id, true, true);
        EXPECT_EQ(Money::text(whole.tax), stored["tax"].toString());
        EXPECT_EQ(Money::text(whole.finalAmount), stored["final"].toString());
        EXPECT_EQ(Money::text(scalar("SELECT final_return_amount FROM returns_sales_invoices WHERE original_invoice_id = ?",
                                     {id})
                                  .toDouble()),
                  stored["final"].toString());
        EXPECT_EQ(Money::text(scalar("SELECT current_balance FROM treasuries WHERE id = ?", {treasury}).toDouble()),
                  Money::text(boxBefore))
            << "the cash box ends where it started";
    }
}

// A quotation stores the rule's figures (with prices including the tax, the
// prices' sum) and the sale made from it keeps them.
TEST_F(OneMoneyRule, AQuotationAndItsSaleKeepTheSameFigures) {
    for (const Basket& b : baskets()) {
        SCOPED_TRACE(b.name);
        quoteCart.reset();
        prefs().remove(LocalQuoteCartStore::kCartKey);
        quoteCart = std::make_unique<QuoteCartController>(std::make_unique<LocalQuoteCartStore>());
        quoteCart->onInit();
        QuoteCartController& q = *quoteCart;
        for (int i = 0; i < b.lines.size(); ++i)
            q.addToCart(lineItem(i), {}, QStringLiteral("حبة"), b.lines[i].quantity, b.lines[i].price);
        q.taxController.setText("15");
        q.discountController.setText(QString::number(b.discount));
        if (b.inclusive) q.toggleTaxInclusive();
        double shown = 0;
        for (const CartItemsModel& line : q.cartItems) shown += Money::round(q.getEffectiveTotal(line));
        EXPECT_EQ(Money::text(shown), Money::text(q.totalAmount())) << "the cart's lines add up to its subtotal";
        q.saveQuote();
        const qint64 quote = scalar("SELECT MAX(id) FROM quote_invoices").toLongLong();
        ASSERT_GT(quote, 0) << dialogs->lastRequest().message.toStdString();
        const QVariantMap stored = figures("quote_invoices", quote);
        EXPECT_EQ(stored, figuresOf(ruleFor(b)));

        const QuoteInvoiceModel model = QuoteInvoiceModel::fromJson(*LocalQuoteInvoiceData().getQuoteWithDetails(quote));
        // Its detailed paper shares out the stored tax.
        expectRowsAddUp(PdfText::text(DocumentPrintHelper::buildDocument(
                                          QuoteDocument::data(model, {}, true, QStringLiteral("2026-03-07")))
                                          .toPdf()),
                        b, stored);

        QuoteRegisterController view(std::make_unique<LocalQuoteRegisterStore>());
        view.onInit();
        view.convertToSalesInvoice({}, model, "cash_payment", "cash");
        const qint64 sale = scalar("SELECT sales_invoice_id FROM quote_invoices WHERE id = ?", {quote}).toLongLong();
        ASSERT_GT(sale, 0) << dialogs->lastRequest().message.toStdString();
        EXPECT_EQ(figures("sales_invoices", sale), stored);
    }
}

// A purchase order stores the rule's figures (its discount taken on the
// subtotal) and the purchase invoice made from it keeps them; the purchase
// cart stores the rule's figures too.
TEST_F(OneMoneyRule, APurchaseOrderItsInvoiceAndThePurchaseCartTakeTheTaxOfTheSum) {
    const qint64 supplier = run("INSERT INTO supplier (name, address, phone, tax_number, email, balance) VALUES "
                                "('مورد', '', '', '3100', '', 0)")
                                .lastInsertId()
                                .toLongLong();
    run("UPDATE treasuries SET current_balance = 1000000");
    for (const Basket& b : baskets()) {
        SCOPED_TRACE(b.name);
        PurchaseOrdersAddController form(std::make_unique<LocalPurchaseOrdersStore>());
        form.onInit();
        for (int i = 0; i < b.lines.size(); ++i) {
            PurchaseOrderItemModel l;
            l.productId = items[i].first;
            l.productName = items[i].second;
            l.unit = QStringLiteral("حبة");
            l.quantity = b.lines[i].quantity;
            l.unitPrice = b.lines[i].price;
            l.totalPrice = b.lines[i].quantity * b.lines[i].price;
            form.addItem(l);
        }
        form.toggleTaxInclusive(b.inclusive);
        form.setTaxPercent(15);
        form.setDiscountPercent(b.discount);
        form.saveOrder();
        const qint64 order = scalar("SELECT MAX(id) FROM purchase_orders").toLongLong();
        ASSERT_GT(order, 0) << dialogs->lastRequest().message.toStdString();
        const QVariantMap stored = figures("purchase_orders", order);
        EXPECT_EQ(stored, figuresOf(ruleFor(b, true)));
        run("UPDATE purchase_orders SET status = 'confirmed', supplier_id = ? WHERE id = ?", {supplier, order});
        LocalPurchaseOrdersData::Conversion how;
        how.discountPercent = b.discount;
        how.taxPercent = 15;
        // The order's detailed paper shares out its stored tax.
        const PurchaseOrderModel model = PurchaseOrderModel::fromJson(*LocalPurchaseOrdersData().getById(order));
        expectRowsAddUp(PdfText::text(DocumentPrintHelper::buildDocument(PurchaseOrderDocument::data(model, {}, true)).toPdf()),
                        b, stored);
        const qint64 invoice = LocalPurchaseOrdersData().convertToInvoice(order, how);
        EXPECT_EQ(figures("purchases_invoices", invoice), stored);

        auto cart = PurchaseCarts::local();
        cart->onInit();
        cart->clearCart();
        SupplierModel seller;
        seller.id = QString::number(supplier);
        seller.name = QStringLiteral("مورد");
        cart->selectSupplier(seller);
        for (int i = 0; i < b.lines.size(); ++i)
            cart->addToCart(lineItem(i), QStringLiteral("حبة"), b.lines[i].quantity, b.lines[i].price);
        cart->taxPercentController.setText("15");
        cart->discountController.setText(QString::number(b.discount));
        cart->isTaxInclusive = b.inclusive;
        QSignalSpy saved(cart.get(), &PurchasesCartController::invoiceSaved);
        cart->saveInvoice();
        ASSERT_EQ(saved.count(), 1) << dialogs->lastRequest().message.toStdString();
        const DocumentTotals rule = ruleFor(b, true);
        const QString id = saved.first().at(0).toString();
        const QVariantMap bought = figures("purchases_invoices", id.toLongLong());
        EXPECT_EQ(bought["total"], Money::text(rule.total));
        EXPECT_EQ(bought["tax"], Money::text(rule.tax));
        // Its detailed paper prints each line's share of that tax.
        output->shares.clear();
        ASSERT_EQ(reprintPurchaseInvoice(id), QString());
        ASSERT_FALSE(output->shares.isEmpty());
        expectRowsAddUp(PdfText::text(output->shares.last().pdf), b, bought);
    }
}

// The online till asks the company server to record the rule's figures.
TEST_F(OneMoneyRule, TheOnlineRequestCarriesTheTaxOfTheSum) {
    ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
    prefs().setString("mode", "online");
    prefs().setString("id", "9");
    prefs().setString("userType", "cashier");
    prefs().setString("selected_branch_id", "3");
    prefs().setBool("link_zatca", false);
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة"}}}}});
    server->replyJson("/sales_invoice/add_sales_invoice.php", {{"status", "success"}, {"invoice_id", 41}});
    server->replyJson("/journal_entries/add_journal_entry_auto.php", {{"status", "success"}});
    server->replyJson("/sales_invoice/view_all_invoices.php", {{"status", "success"}, {"data", QJsonArray{}}});
    int sent = 0;
    for (const Basket& b : baskets()) {
        SCOPED_TRACE(b.name);
        onlineCart = SalesCarts::online();
        onlineCart->onInit();
        SalesCartController& c = *onlineCart;
        c.clearCart();
        c.taxPercentController.setText("15");
        c.taxInclusive = b.inclusive;
        c.discountPercentController.setText(QString::number(b.discount));
        for (int i = 0; i < b.lines.size(); ++i)
            c.addToCart(lineItem(i), QStringLiteral("حبة"), b.lines[i].quantity, b.lines[i].price);
        c.paymentKind = "cash_payment";
        c.receivedAmountController.setText(QString::number(c.finalAmount() + 1000, 'f', 2));
        c.saveInvoice();
        ASSERT_TRUE(waitFor([&] { return !c.isSaving; }, 6000));
        ASSERT_EQ(server->count("/sales_invoice/add_sales_invoice.php"), ++sent);
        QList<FakeCompanyServer::Request> requests;
        for (const FakeCompanyServer::Request& r : server->requests())
            if (r.path == QLatin1String("/sales_invoice/add_sales_invoice.php")) requests.append(r);
        const QMap<QString, QString>& f = requests.last().form;
        const DocumentTotals rule = ruleFor(b);
        EXPECT_EQ(Money::text(f.value("total_amount").toDouble()), Money::text(rule.total));
        EXPECT_EQ(Money::text(f.value("tax_amount").toDouble()), Money::text(rule.tax));
        EXPECT_EQ(Money::text(f.value("discount_amount").toDouble()), Money::text(rule.discount));
        EXPECT_EQ(Money::text(f.value("final_amount").toDouble()), Money::text(rule.finalAmount));
    }
}

// A document's figure shared over its lines: each line's exact share cut to
// halalas, the halalas left over to the largest remainders (the earlier line
// on a tie); the shares add up to the figure, a refund's negative one too.
TEST_F(OneMoneyRule, ASharedFigureGivesItsLeftOverHalalasToTheLargestRemainders) {
    struct Case {
        const char* what;
        double amount;
        QList<double> weights;
        QList<double> shares;
    };
    const QList<Case> cases = {
        {"the two-line tax", 86.03, {519.96, 53.55}, {78.00, 8.03}},
        {"three equal lines", 0.10, {1, 1, 1}, {0.04, 0.03, 0.03}},
        {"a refund", -0.10, {1, 1, 1}, {-0.04, -0.03, -0.03}},
        {"no weights", 1.00, {0, 0}, {0.50, 0.50}},
        {"one line", 12.34, {7}, {12.34}},
        {"no lines", 5, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<double> got = DocumentTotals::shareOut(c.amount, c.weights);
        ASSERT_EQ(got.size(), c.shares.size());
        double sum = 0;
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(Money::text(got[i]), Money::text(c.shares[i])) << i;
            sum += got[i];
        }
        if (!got.isEmpty()) {
            EXPECT_EQ(Money::text(sum), Money::text(c.amount));
        }
    }
}
