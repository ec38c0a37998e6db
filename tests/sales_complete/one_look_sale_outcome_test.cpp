#include "sale_complete_fixture.h"

#include "core/localization/my_translation.h"
#include "zatca_settings/services/zatca_database.h"
#include "zatca_settings/services/zatca_main_service.h"

namespace {

// Script and letter are tested together, so marks such as ✓ and Latin words do not count; one
// Arabic letter is enough, and empty text gives false.
bool hasArabicLetter(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic && c.isLetter()) return true;
    return false;
}

// Answers every hand-off at once with the outcome the test sets: sent, or
// queued with the service's own (Arabic) message and a raw error.
class AnsweringZatca : public ZatcaMainService {
public:
    void sendInvoice(const ZatcaSendInput&, QObject*, SendDone done) override {
        ZatcaSendResult r;
        r.success = sent;
        r.addedToQueue = !sent;
        r.message = sent ? kReported : kQueued;
        r.error = sent ? QString() : QStringLiteral("HTTP 503");
        // Answering before returning means the outcome dialog can be looked for as soon as
        // saveInvoice is back.
        done(r);
    }
    bool sent = true;
};

class OneLookTwoLanguages : public SaleCompleteTest {};

// The cashier reads the e-invoice's outcome in the interface's language.
TEST_F(OneLookTwoLanguages, SaleEInvoiceOutcomeReadsInTheInterfaceLanguage) {
    auto* zatca = static_cast<AnsweringZatca*>(Services::put<ZatcaMainService>(new AnsweringZatca));
    prefs().setBool("link_zatca", true);
    ASSERT_TRUE(ZatcaDatabase().getSettings().has_value());
    run("UPDATE zatca_settings SET isActive = 1 WHERE id = 1");
    struct Case {
        const char* lang;
        bool sent;
        DialogPresenter::Kind kind;
        const char* title;
        const char* message;
    };
    const QList<Case> cases{
        {"en", true, DialogPresenter::Kind::Success, "Sent Successfully", "Invoice sent to ZATCA successfully ✓"},
        {"en", false, DialogPresenter::Kind::Warning, "Notice", "Not sent - added to queue"},
        {"ar", true, DialogPresenter::Kind::Success, "نجح الإرسال", "تم إرسال الفاتورة للهيئة بنجاح ✓"},
        {"ar", false, DialogPresenter::Kind::Warning, "تنبيه", "تعذّر الإرسال - أُضيفت الفاتورة لقائمة الانتظار"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.lang) + (k.sent ? " sent" : " queued"));
        setLanguage(QLatin1String(k.lang));
        zatca->sent = k.sent;
        dialogs->clear();
        SalesCartController& c = cartOf100();
        // A sale with tax off is not handed over, and there would be no outcome to read.
        c.taxEnabled = true;
        c.saveInvoice();
        const DialogPresenter::Request* outcome = nullptr;
        // The sale's own success dialog is recorded too, so the outcome is picked out as the
        // dialog with another id, whichever came first.
        for (const auto& s : dialogs->shown())
            if (s.request.id != QLatin1String("sale_success")) outcome = &s.request;
        ASSERT_NE(outcome, nullptr);
        EXPECT_EQ(outcome->kind, k.kind);
        EXPECT_EQ(outcome->title, QString::fromUtf8(k.title));
        EXPECT_EQ(outcome->message, QString::fromUtf8(k.message));
        // Works both ways: English text must hold no Arabic letter, and Arabic text must hold at
        // least one.
        EXPECT_EQ(hasArabicLetter(outcome->title + outcome->message), QLatin1String(k.lang) == QLatin1String("ar"));
    }
}

}  // namespace
