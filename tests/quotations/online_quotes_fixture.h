/*
 * Sets up a signed-in online session against a fake company server and offers the helpers for
 * driving the quotation register through it. SetUp scripts successful replies for the requests
 * that surround a conversion, and a test overrides the ones it cares about before acting.
 * Quotations are built as JSON, then either served through listReply and detailsReply or turned
 * into a model for convert. Afterwards the test looks at the requests the server received and at
 * the dialogs recorded. The controller is shared by the helpers and is created on first need.
 */
#pragma once

#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_register_store.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/recording_dialogs.h"
#include "support/shop_kit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <memory>

// The online register against a company server on the loopback, signed in
// as user 9 (an administrator unless a test says otherwise), the server
// answering a sale with invoice "41".
class OnlineQuotesTest : public OnlineShopTest {
protected:
    // These paths are the keys both for scripting a reply and for finding the requests that were
    // received, so the two sides cannot drift apart.
    static inline const QString kList = QStringLiteral("/quote_invoice/get_quote_invoices.php");
    static inline const QString kDetails = QStringLiteral("/quote_invoice/get_quote_details.php");
    static inline const QString kMark = QStringLiteral("/quote_invoice/convert_quote_to_invoice.php");
    static inline const QString kDelete = QStringLiteral("/quote_invoice/delete_quote_invoice.php");
    static inline const QString kSale = QStringLiteral("/sales_invoice/add_sales_invoice.php");
    static inline const QString kInvoices = QStringLiteral("/sales_invoice/view_all_invoices.php");
    static inline const QString kJournal = QStringLiteral("/journal_entries/add_journal_entry_auto.php");
    static inline const QString kSettings = QStringLiteral("/zatca/get_settings.php");
    static inline const QString kSign = QStringLiteral("/zatca/sign_and_submit.php");

    // The base SetUp comes first because the replies below need its server. The mode, the user id
    // and the sign-in are in place before a test creates a controller.
    void SetUp() override {
        OnlineShopTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString("mode", "online");
        prefs().setString("id", "9");
        signIn("admin", "3");
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "أ"}, {"name_en", "North"}},
                                               QJsonObject{{"id", 4}, {"name_ar", "ب"}, {"name_en", "South"}}}}});
        server->replyJson("/company_info/viewcompanyinfo.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_en", "Oasis"}, {"phone", "0555"},
                                                           {"tax_number", "300000000000003"}, {"logo", "logo.png"}}}}});
        // The company record above names a logo, so a request for it gets a definite 404.
        server->replyStatus("/upload/logo/logo.png", 404);
        // The invoice id is text on purpose: a conversion reports an error when it arrives as a
        // number.
        server->replyJson(kSale, {{"status", "success"}, {"invoice_id", "41"}});
        server->replyJson(kMark, {{"status", "success"}});
        server->replyJson(kDelete, {{"status", "success"}});
        server->replyJson(kJournal, {{"status", "success"}});
        // No invoices by default, so a search for an earlier sale finds nothing unless a test
        // lists one.
        server->replyJson(kInvoices, {{"status", "success"}, {"data", QJsonArray{}}});
        // The number 1 switches signing on; the text "1" does not count as active.
        server->replyJson(kSettings, {{"status", "success"}, {"data", QJsonObject{{"isActive", 1}}}});
        server->replyJson(kSign, {{"status", "success"}});
        setLanguage("en");
    }
    void TearDown() override {
        // The controller goes before the base class takes down what it was working with.
        controller.reset();
        OnlineShopTest::TearDown();
    }

    // Sets the user type in both places it is kept, the stored preference and the server's manager
    // record, so that they agree. Calling it again changes the user for controllers created
    // afterwards.
    void signIn(const char* type, const char* branch) {
        prefs().setString("userType", QString::fromLatin1(type));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"},
                                                           {"user_type", type}, {"branch_id", branch}}}}});
    }
    // A null name leaves product_name out altogether, which is different from sending it empty.
    // The total follows from the other two: 2 at 50 gives 100.
    static QJsonObject line(const QVariant& name, double quantity, double price, const char* unit = "box") {
        QJsonObject o{{"id", 1}, {"quote_id", 7}, {"product_id", "5"}, {"quantity", quantity}, {"unit_price", price},
                      {"total_price", quantity * price}, {"unit", unit}, {"addons_price", 0}};
        if (!name.isNull()) o.insert("product_name", name.toString());
        return o;
    }
    // Quotation 7 of branch 3: 100 before 15 tax, no discount.
    static QJsonObject quote(qint64 id = 7, const QJsonValue& customerId = QJsonValue(), const char* branch = "3",
                             const QJsonArray& details = {}, int converted = 0) {
        // The amounts are sent as text, so reading the model also covers turning "115" into a
        // number.
        QJsonObject o{{"id", id}, {"branch_id", branch}, {"customer_name", "Sara"}, {"delivery_number", "D-1"},
                      {"total_amount", "100"}, {"tax_percent", "15"}, {"discount_percent", "0"},
                      {"tax_amount", "15"}, {"discount_amount", "0"}, {"final_amount", "115"},
                      {"created_at", "2026-03-01 10:20:30"}, {"converted_to_invoice", converted}};
        // customer_id and details are left out when not given. A quotation from the list thus has
        // no details at all, rather than an empty set of lines.
        if (!customerId.isNull()) o.insert("customer_id", customerId);
        if (!details.isEmpty()) o.insert("details", details);
        return o;
    }
    void listReply(const QJsonArray& quotes) { server->replyJson(kList, {{"status", "success"}, {"data", quotes}}); }
    void detailsReply(const QJsonObject& q) { server->replyJson(kDetails, {{"status", "success"}, {"data", q}}); }

    // With init false nothing is loaded, which suits a conversion that brings its own model. With
    // init true it returns after the first load has left the loading state, whether that load
    // succeeded or failed. A controller made earlier is replaced, so references to it must not be
    // used any more.
    QuoteRegisterController& makeController(bool init = true) {
        controller = std::make_unique<QuoteRegisterController>(std::make_unique<OnlineQuoteRegisterStore>());
        if (init) {
            controller->onInit();
            waitFor([this] { return controller->statusRequest != StatusRequest::loading; });
        }
        return *controller;
    }
    // Runs a conversion as the dialog does; true when it closed the dialog.
    bool convert(const QuoteInvoiceModel& q, const QString& type, const QString& method) {
        // Uses the test's own controller if there is one, otherwise makes one without loading the
        // list.
        QuoteRegisterController& c = controller ? *controller : makeController(false);
        // The flag is shared with the callback, so it stays valid even if the callback is kept
        // longer than this call.
        auto closed = std::make_shared<bool>(false);
        c.convertToSalesInvoice([closed] { *closed = true; }, q, type, method);
        // The conversion goes on after the call returns; isConverting falling back to false marks
        // its end. A conversion that stops to ask a question will not end here unless the question
        // is answered.
        EXPECT_TRUE(waitFor([&c] { return !c.isConverting; }, 8000));
        return *closed;
    }
    static QuoteInvoiceModel model(const QJsonObject& o) { return QuoteInvoiceModel::fromJson(o.toVariantMap()); }

    // Gives the first field of that name. The marker lets a test tell a field that was not sent
    // from one sent empty.
    static QString field(const FakeCompanyServer::Request& r, const QString& name) {
        for (const auto& [k, v] : sentFields(r))
            if (k == name) return v;
        return QStringLiteral("<absent>");
    }
    QList<FakeCompanyServer::Request> to(const QString& path) const { return requestsTo(path); }
    // Every dialog shown, as "title | message".
    QStringList messages() const {
        QStringList out;
        for (const RecordingDialogs::Shown& s : dialogs->shown()) out.append(s.request.title + " | " + s.request.message);
        return out;
    }

    // Null until makeController or convert creates it.
    std::unique_ptr<QuoteRegisterController> controller;
};
