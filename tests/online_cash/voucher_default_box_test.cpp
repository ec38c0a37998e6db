// The online voucher forms, opened in the program's window, start at the
// cash box and the bank the company server marks as default.
#include "support/app_window.h"
#include "support/real_screens.h"
#include "vouchers/online_vouchers_fixture.h"
#include "widget/general/dropdown_field.h"

#include <QComboBox>

class LastControls : public OnlineVoucherFormsTest {
protected:
    void TearDown() override {
        window.reset();
        OnlineVoucherFormsTest::TearDown();
    }
    // The form's drop-down whose list holds text.
    static QComboBox* listing(QWidget* page, const QString& text) {
        if (!page) return nullptr;
        for (auto* f : page->findChildren<DropdownField*>())
            if (f->comboBox() && f->comboBox()->findText(text) >= 0) return f->comboBox();
        return nullptr;
    }
    std::unique_ptr<AppWindow> window;
};

// Three boxes and two banks, marked as the server may mark them ("1" as
// text, true, the number 1, nothing): each form shows the marked one
// chosen, and the first listed where none is marked.
TEST_F(LastControls, OnlineVoucherFormsStartAtTheCashBoxAndBankTheServerMarksDefault) {
    struct Case {
        const char* name;
        QJsonValue boxMark;  // the second box's "is_default"
        QJsonValue bankMark;  // the second bank's
        QString box;
        QString bank;
    };
    const QList<Case> cases{
        {"marked as text", QJsonValue("1"), QJsonValue(1), "Box2", "Bank2"},
        {"marked as true", QJsonValue(true), QJsonValue("true"), "Box2", "Bank2"},
        {"none marked", QJsonValue("0"), QJsonValue(0), "Box", "Bank"},
    };
    prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
    setLanguage(QStringLiteral("en"));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        server->replyJson("/treasury_and_bank/view_treasuries.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "ص"}, {"name_en", "Box"}, {"is_default", "0"}},
                                               QJsonObject{{"id", 2}, {"name_ar", "ص2"}, {"name_en", "Box2"}, {"is_default", k.boxMark}},
                                               QJsonObject{{"id", 3}, {"name_ar", "ص3"}, {"name_en", "Box3"}}}}});
        server->replyJson("/treasury_and_bank/view_banks.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 5}, {"bank_name_ar", "ب"}, {"bank_name_en", "Bank"}},
                                               QJsonObject{{"id", 6}, {"bank_name_ar", "ب2"}, {"bank_name_en", "Bank2"},
                                                           {"is_default", k.bankMark}}}}});
        for (const char* route : {"/online-receipt-voucher-add", "/online-payment-voucher-add"}) {
            SCOPED_TRACE(route);
            window = std::make_unique<AppWindow>();
            window->open(QString::fromLatin1(route));
            QComboBox* boxes = nullptr;
            QComboBox* banks = nullptr;
            ASSERT_TRUE(waitFor([&] {
                boxes = listing(window->page(), QStringLiteral("Box3"));
                banks = listing(window->page(), QStringLiteral("Bank2"));
                return boxes && banks;
            })) << [&] {
                std::string seen = window->page() ? window->page()->metaObject()->className() : "no page";
                if (window->page())
                    for (auto* f : window->page()->findChildren<DropdownField*>())
                        for (int i = 0; i < f->comboBox()->count(); ++i) seen += " | " + f->comboBox()->itemText(i).toStdString();
                return seen;
            }();
            waitFor([&] { return boxes->currentText() == k.box && banks->currentText() == k.bank; });
            EXPECT_EQ(boxes->currentText(), k.box);
            EXPECT_EQ(banks->currentText(), k.bank);
            window.reset();
        }
    }
}
