#pragma once

// The three documents a till sends to a company server that keeps them
// (a sale, a purchase, a quotation), each rung up and saved by its own cart,
// for the tests of a retry after a lost reply.
#include "support/purchase_carts.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_cart_store.h"
#include "support/sales_carts.h"
#include "core/class/crud.h"
#include "core/functions/device_identity.h"
#include "data/model/customers_model.h"
#include "data/model/supplier_model.h"
#include "online_pos/online_pos_screen_fixture.h"
#include "support/client_replies.h"
#include "support/fake_document_book.h"
#include "support/recording_dialogs.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

// One kind of document as the till makes it: its server paths and the
// cart that rings it up and saves it.
struct Till {
    const char* name = "";
    FakeDocumentBook::Kind book;
    QString confirm;  // the question's "is this one" button, "%1" the number
    std::function<void(double price)> ringUp;
    std::function<void()> save;
    std::function<bool()> saving;
    std::function<qsizetype()> lines;
};

// The company server of the online till's screen, signed in as an
// administrator of branch 3 whose device is known.
class RetryTillsTest : public OnlinePosScreenTest {
protected:
    // The journal summary's entry type a till's document books (a
    // quotation books none).
    static QString summaryKind(const Till& t) {
        const QString name = QString::fromLatin1(t.name);
        if (name == QLatin1String("sale")) return QStringLiteral("sales_invoice");
        if (name == QLatin1String("purchase")) return QStringLiteral("purchase_invoice");
        return {};
    }
    // The numbers the summaries of that kind were sent for, in order.
    QStringList summarised(const QString& kind) const {
        QStringList ids;
        if (kind.isEmpty()) return ids;
        for (const FakeCompanyServer::Request& r : requestsTo(kJournal))
            if (r.form.value("entry_type") == kind) ids.append(r.form.value("reference_id"));
        return ids;
    }
    // The kit's real dialogs over host, in place of the recorded ones, and back.
    void dialogsOn(QWidget& host) {
        dialogs = nullptr;
        Services::replaceNamed(Services::nameOf<DialogPresenter>(), new WidgetDialogPresenter(&host), true);
    }
    // The kit's real dialog of that name shown over host, if any.
    static QDialog* shownOn(QWidget& host, const QString& id) {
        for (QDialog* d : host.findChildren<QDialog*>(id))
            if (d->isVisible()) return d;
        return nullptr;
    }
    static inline const QString kDevice = QStringLiteral("desktop_00112233445566778899aabbccddeeff");

    void SetUp() override {
        OnlinePosScreenTest::SetUp();
        if (HasFatalFailure()) return;
        openShop(QStringLiteral("admin"));
        prefs().setString(QString::fromLatin1(DeviceIdentity::kPreferenceKey), kDevice);
        server->replyJson(QStringLiteral("/journal_entries/add_journal_entry_auto.php"), {{"status", "success"}});
        serveRows(QStringLiteral("/treasury_and_bank/view_treasuries.php"),
                  {QJsonObject{{"id", "1"}, {"is_default", "1"}, {"current_balance", "5000"}}});
        serveRows(QStringLiteral("/customers/view_customers.php"), {QJsonObject{{"id", 5}, {"name", "Ali"}}});
    }
    void TearDown() override {
        sale.reset();
        purchase.reset();
        quote.reset();
        OnlinePosScreenTest::TearDown();
    }

    Till saleTill() {
        sale = SalesCarts::online();
        sale->onInit();
        SalesCartController* c = sale.get();
        return {"sale",
                {QStringLiteral("/sales_invoice/add_sales_invoice.php"), QStringLiteral("/sales_invoice/view_all_invoices.php"),
                 QStringLiteral("invoice_id"), QStringLiteral("customer_name"),
                 [](const FakeCompanyServer::Request& r) {
                     return r.form.value("customer_id") == "5" ? QStringLiteral("Ali") : QString();
                 }},
                QStringLiteral("Invoice %1 is this sale\nNothing more is saved"),
                [c](double price) {
                    c->addToCart(item("7", "Tea"), std::nullopt, 1, price);
                    c->paymentKind = "cash_payment";
                    c->receivedAmountController.setText("500");
                    CustomersModel ali;
                    ali.id = "5";
                    ali.name = "Ali";
                    ali.balance = "0";
                    ali.creditLimit = "0";
                    c->selectCustomer(ali);
                },
                [c] { c->saveInvoice(); }, [c] { return c->isSaving; }, [c] { return c->cartItems.size(); }};
    }
    Till purchaseTill() {
        purchase = PurchaseCarts::online();
        purchase->onInit();
        PurchasesCartController* c = purchase.get();
        return {"purchase",
                {QStringLiteral("/purchases_invoice/add_purchases_invoice.php"),
                 QStringLiteral("/purchases_invoice/view_all_invoices.php"), QStringLiteral("invoice_id"),
                 QStringLiteral("supplier_name"),
                 [](const FakeCompanyServer::Request& r) {
                     return r.form.value("supplier_id") == "5" ? QStringLiteral("Nile") : QString();
                 }},
                QStringLiteral("Invoice %1 is this purchase\nNothing more is saved"),
                [c](double price) {
                    c->addToCart(item("7", "Tea"), std::nullopt, 1, price);
                    SupplierModel nile;
                    nile.id = "5";
                    nile.name = "Nile";
                    nile.balance = "0";
                    c->selectSupplier(nile);
                },
                [c] { c->saveInvoice(); }, [c] { return c->isSaving; }, [c] { return c->cartItems.size(); }};
    }
    Till quoteTill() {
        quote = std::make_unique<QuoteCartController>(std::make_unique<OnlineQuoteCartStore>());
        quote->onInit();
        QuoteCartController* c = quote.get();
        EXPECT_TRUE(waitFor([c] { return !c->customers.isEmpty() && c->companyInfo; }));
        return {"quotation",
                {QStringLiteral("/quote_invoice/add_quote_invoice.php"), QStringLiteral("/quote_invoice/get_quote_invoices.php"),
                 QStringLiteral("quote_id"), QStringLiteral("customer_name"),
                 [](const FakeCompanyServer::Request& r) { return r.form.value("customer_name"); }},
                QStringLiteral("Quotation %1 is this one\nNothing more is saved"),
                [c](double price) {
                    c->addToCart(item("1", "Tea"), {}, "box", 1, price);
                    c->selectCustomers(c->customers.first());
                },
                [c] { c->saveQuote(); }, [c] { return c->isSaving; }, [c] { return c->cartItems.size(); }};
    }
    QList<std::function<Till()>> tills() {
        return {[this] { return saleTill(); }, [this] { return purchaseTill(); }, [this] { return quoteTill(); }};
    }

    // Saves the rung-up document and waits until its post has been answered
    // (or lost) and the save has ended.
    bool saved(const Till& t) {
        const int before = posts(t);
        t.save();
        return waitFor([&] { return posts(t) > before && !t.saving(); }, 8000);
    }
    int posts(const Till& t) const { return server->count(t.book.addPath); }
    // Rings up the document at price and saves it as the book's first, with
    // all that follows it sent (its journal summary).
    bool soldOnce(const Till& t, FakeDocumentBook& book, double price) {
        t.ringUp(price);
        return saved(t) && t.lines() == 0 && book.stored().size() == 1 && quiet();
    }
    // Every request the carts sent (a reply lives under its receiver) has its answer.
    bool quiet() {
        return waitFor([this] {
            return ClientReplies::noneInFlight(Crud::get()) && ClientReplies::noneInFlight(sale.get()) &&
                   ClientReplies::noneInFlight(purchase.get()) && ClientReplies::noneInFlight(quote.get());
        });
    }
    // After soldOnce: a second document (price + 1) answered, then the
    // server restored from a backup taken before both, and the same cart as
    // the first sent again, stored under the first's number, its reply lost.
    // The list then shows the numbering gone back (its newest number below
    // the till's). The number; empty when a step went otherwise.
    QString renumberedAndLost(const Till& t, FakeDocumentBook& book, qint64 first, double price) {
        const QString number = book.stored().first().value("id").toString();
        t.ringUp(price + 1);
        if (!saved(t) || t.lines() != 0 || book.stored().size() != 2 || !quiet()) return {};
        book.restoreFromBackup(first);
        book.loseNextReply();
        t.ringUp(price);
        if (!saved(t) || book.stored().size() != 1 || t.lines() != 1) return {};
        return number;
    }
    // The document as the till's last post sent it, as the server's list
    // shows it when another till made it (no maker named unless given).
    QJsonObject anotherTillsCopy(const Till& t, const QJsonObject& maker = {}) const {
        const FakeCompanyServer::Request sent = requestsTo(t.book.addPath).last();
        QJsonObject row{{t.book.partyKey, t.book.party(sent)},
                        {"total_amount", sent.form.value("total_amount")},
                        {"tax_amount", sent.form.value("tax_amount")},
                        {"final_amount", sent.form.value("final_amount")}};
        if (sent.form.contains("selected_payment_method"))
            row.insert("selected_payment_method", sent.form.value("selected_payment_method"));
        for (auto it = maker.begin(); it != maker.end(); ++it) row.insert(it.key(), it.value());
        return row;
    }
    // Saves again and waits for the retry's question or a post.
    bool retry(const Till& t, int posted) {
        dialogs->clear();
        t.save();
        return waitFor([&] { return shownId(QStringLiteral("sale_retry_match")) || posts(t) > posted; }, 8000);
    }

    std::unique_ptr<SalesCartController> sale;
    std::unique_ptr<PurchasesCartController> purchase;
    std::unique_ptr<QuoteCartController> quote;
};
