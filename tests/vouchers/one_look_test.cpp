#include "core/localization/locale_controller.h"
#include "online_vouchers_fixture.h"
#include "screen/online_screen/online_vouchers/online_receipt_voucher_add.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "widget/general/main_layout.h"

#include <memory>

namespace {

// The online voucher form in each interface language, as the window shows it.
class OneLookTwoLanguages : public OnlineVoucherFormsTest {
protected:
    void TearDown() override {
        window.reset();
        OnlineVoucherFormsTest::TearDown();
    }
    std::unique_ptr<AppWindow> window;
};

// An administrator's branch picker heads the form, under the window's menu
// bar: laid above the whole page it pushed the bars down the window.
TEST_F(OneLookTwoLanguages, VoucherBranchPickerSitsInsideTheFormUnderTheBars) {
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        window.reset();
        Services::remove<LocaleController>(true);
        setLanguage(lang);
        prefs().setString(QStringLiteral("lang"), lang);
        window = std::make_unique<AppWindow>();
        window->open(QStringLiteral("/online-receipt-voucher-add"));
        auto* add = window->page<OnlineReceiptVoucherAdd>();
        ASSERT_TRUE(add);
        auto* c = Services::find<ReceiptVoucherFormController>();
        ASSERT_TRUE(c);
        ASSERT_TRUE(waitFor([&] { return !c->treasuries().isEmpty() && !c->parties().isEmpty(); }));
        RealScreens::settle();
        QWidget* picker = add->findChild<QWidget*>(QStringLiteral("voucherBranchSelector"));
        ASSERT_TRUE(picker);
        auto* frame = add->findChild<MainLayout*>();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->isAncestorOf(picker));
        EXPECT_EQ(frame->mapTo(add, QPoint(0, 0)).y(), 0) << "the bars start at the top of the page";
    }
}

}  // namespace
