#pragma once

#include "core/functions/app_clock.h"
#include "core/class/status_request.h"
#include "core/services/preferences.h"
#include "documents/print/print_output.h"
#include "support/client_replies.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"
#include "support/shop_kit.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// What the fixtures of the four invoice registers (sales and purchases,
// local store and company server) share.
namespace RegisterTestKit {

// Records what a register shared or printed; every output succeeds.
class Prints : public PrintOutput {
public:
    struct Sent {
        QByteArray pdf;
        QString name;       // file name (share) or printer (direct); empty for the dialog
        QSizeF pagePoints;  // the document's page format
    };
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName, {}});
        if (done) done(PrintOutcome{});
    }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        dialogs.append({document.toPdf(), QString(), document.format.size});
        if (done) done(PrintOutcome{});
    }
    QList<Printer> printers() override { return installed; }
    void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) override {
        direct.append({document.toPdf(), printerName, document.format.size});
        if (done) done(PrintOutcome{});
    }
    QList<Printer> installed;
    QList<Sent> shares, dialogs, direct;
};

// NavoTest's wait, for the helpers below (it is protected there).
struct Wait : NavoTest {
    using NavoTest::waitFor;
};

// Runs op, then waits for the controller's `signal`; false when it never came.
template <class C, class Signal>
bool waitForSignal(C* c, Signal signal, const std::function<void()>& op, int ms = 4000) {
    bool done = false;
    auto conn = QObject::connect(c, signal, [&done] { done = true; });
    op();
    const bool ok = Wait::waitFor([&] { return done; }, ms);
    QObject::disconnect(conn);
    return ok;
}

// A filter pass of the controller, waited for.
template <class C>
bool filterPass(C* c) {
    return waitForSignal(c, &C::filtered, [c] { c->applyFilters(); });
}

// Every dialog shown, as "title | message".
inline QStringList dialogTexts(const RecordingDialogs* dialogs) {
    QStringList out;
    for (const auto& s : dialogs->shown()) out << s.request.title + " | " + s.request.message;
    return out;
}

// zbarimg's reading of the first QR symbol of page 1; empty when none.
inline QString qrOf(const QByteArray& pdf) {
    QTemporaryDir dir;
    const QString png = dir.filePath("page.png");
    PdfText::render(pdf, 0, 4.0).save(png);
    QProcess z;
    z.start("zbarimg", {"--raw", "-q", "-Sdisable", "-Sqrcode.enable", png});
    z.waitForFinished(20000);
    return QString::fromUtf8(z.readAllStandardOutput()).trimmed();
}

// --- the company server's registers ------------------------------------------

inline const QString kCompany = QStringLiteral("/company_info/viewcompanyinfo.php");
inline const QString kManagers = QStringLiteral("/managers/viewmanagers.php");
inline const QString kBranches = QStringLiteral("/branches/viewbranches.php");

// The signed-in user 9 "Sami" of the online system, who may edit and delete lines.
inline void signInOnline(Preferences& prefs) {
    prefs.setString("mode", "online");
    prefs.setString("id", "9");
    prefs.setString("name", "Sami");
}

inline void mayChangeLines(Preferences& prefs) {
    prefs.setBool("can_edit_invoice", true);
    prefs.setBool("can_delete_invoice", true);
}

// Whether the register holds the company record its papers head with.
template <class C>
bool companyKnown(const C& c) {
    if constexpr (requires { c.companyInfo; }) return c.companyInfo.has_value();
    else return c.companyKnown();
}

// Waits for a freshly opened online register: the list answered, the first
// invoice's details shown (when the list has any; `detailsBefore` detail
// requests were made before it opened) and the company record asked for.
// shown: the controller's member that holds the shown invoice.
template <class C, class Shown>
void waitForFirstLoad(C& c, Shown shown, const FakeCompanyServer& server,
                      const QString& detailsPath, int detailsBefore) {
    EXPECT_TRUE(Wait::waitFor(
        [&] { return c.statusRequest != StatusRequest::loading && c.statusRequest != StatusRequest::none; }, 8000));
    if (!c.invoices.isEmpty()) {
        EXPECT_TRUE(Wait::waitFor([&] { return server.count(detailsPath) > detailsBefore && (c.*shown).has_value(); }, 8000));
    }
    EXPECT_TRUE(Wait::waitFor([&] { return companyKnown(c) || server.count(kCompany) > 0; }, 8000));
}

// Branches 3 ("Main") and 4 ("Second"); the company "Oasis" with `extra`
// fields in its record.
inline void serveBranchesAndCompany(FakeCompanyServer& server, const QJsonObject& extra = {}) {
    server.replyJson(kBranches, {{"status", "success"},
                                 {"data", QJsonArray{QJsonObject{{"id", "3"}, {"name_ar", "الرئيسي"}, {"name_en", "Main"}},
                                                     QJsonObject{{"id", "4"}, {"name_ar", "الثاني"}, {"name_en", "Second"}}}}});
    QJsonObject company{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"}, {"address", "Riyadh"},
                        {"phone", "0500"}, {"tax_number", "300000000000003"}, {"logo", ""}};
    for (auto it = extra.begin(); it != extra.end(); ++it) company.insert(it.key(), it.value());
    server.replyJson(kCompany, {{"status", "success"}, {"data", QJsonArray{company}}});
}

// User 9 "Sami" of branch 3, of the given type.
inline void serveManager(FakeCompanyServer& server, const QString& type) {
    server.replyJson(kManagers, {{"status", "success"},
                                 {"data", QJsonArray{QJsonObject{{"id", "9"}, {"name", "Sami"}, {"user_type", type},
                                                                 {"branch_id", "3"}}}}});
}

// The detail requests on `path` answered from `details` by the form's "id"
// ("error" for an id it does not hold).
inline void serveDetails(FakeCompanyServer& server, const QString& path, const QHash<qint64, QJsonObject>* details) {
    server.setResolver([path, details](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        if (!r.path.endsWith(path)) return std::nullopt;
        const qint64 id = r.form.value("id").toLongLong();
        if (!details->contains(id)) return FakeCompanyServer::Reply{200, R"({"status":"error","message":"none"})"};
        return FakeCompanyServer::Reply{200,
                                        QJsonDocument(QJsonObject{{"status", "success"}, {"data", details->value(id)}}).toJson()};
    });
}

// The last request on `path`; an empty one when there is none.
inline FakeCompanyServer::Request lastOn(const FakeCompanyServer& server, const QString& path) {
    const QList<FakeCompanyServer::Request> all = server.requests();
    for (qsizetype i = all.size() - 1; i >= 0; --i)
        if (all.at(i).path.endsWith(path)) return all.at(i);
    return {};
}

// An online register's fixture: the shop over the company server, signed
// in as user 9 "Sami", a cashier who may change lines, each invoice's
// details served from `details`, and the register's controller on a clock
// the test holds. The fixture adds its list, branches and print output.
template <class Controller>
class OnlineRegisterShop : public OnlineShopTest {
protected:
    explicit OnlineRegisterShop(QString detailsPath) : m_detailsPath(std::move(detailsPath)) {}

    void SetUp() override {
        OnlineShopTest::SetUp();
        if (HasFatalFailure()) return;
        signInOnline(prefs());
        mayChangeLines(prefs());
        asCashier();
        serveDetails(*server, m_detailsPath, &details);
        clock = AppClock::now();
        setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        c.reset();
        OnlineShopTest::TearDown();
    }

    void asCashier() { signedInAs("cashier"); }
    void asAdmin() { signedInAs("admin"); }
    void signedInAs(const QString& type) {
        prefs().setString("userType", type);
        serveManager(*server, type);
    }

    // The list reply on `path`, and a detail record for each row that has
    // none yet: the row with what `complete` adds to it.
    void serveListAndDetails(const QString& path, const QJsonArray& rows,
                             const std::function<void(QJsonObject& detail)>& complete) {
        serveRows(path, rows);
        for (const QJsonValue& v : rows) {
            QJsonObject d = v.toObject();
            const qint64 id = d.value("id").toVariant().toLongLong();
            if (details.contains(id)) continue;
            complete(d);
            details.insert(id, d);
        }
    }

    // The controller, loaded (list and first details) on the test's clock, filter pause 0.
    Controller& open() {
        if (makeController) c = makeController();
        else if constexpr (std::is_default_constructible_v<Controller>) c = std::make_unique<Controller>();
        c->setClock([this] { return clock; });
        c->setFilterDelayForTesting(0);
        const int before = server->count(m_detailsPath);
        c->onInit();
        waitForFirstLoad(*c, &Controller::currentInvoice, *server, m_detailsPath, before);
        repliesTakenIn();
        return *c;
    }
    // Lets every reply in flight arrive and be taken in.
    void repliesTakenIn() {
        EXPECT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(c.get()); }, 8000)) << "a reply never came";
    }
    void filterNow() {
        ASSERT_TRUE(filterPass(c.get()));
        repliesTakenIn();
    }
    // Waits for the answer of the next line request.
    bool lineAnswer(const std::function<void()>& op) {
        const bool ok = waitForSignal(c.get(), &Controller::lineAnswered, op, 8000);
        repliesTakenIn();
        return ok;
    }
    QStringList dialogTexts() const { return RegisterTestKit::dialogTexts(dialogs); }
    FakeCompanyServer::Request lastOn(const QString& path) const { return RegisterTestKit::lastOn(*server, path); }

    // How open() makes the controller (one over a store); unset: by its default constructor.
    std::function<std::unique_ptr<Controller>()> makeController;
    std::unique_ptr<Controller> c;
    QHash<qint64, QJsonObject> details;
    QDateTime clock;

private:
    QString m_detailsPath;
};

}  // namespace RegisterTestKit
