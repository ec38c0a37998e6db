/*
 * Checks the wording and reading direction of three unrelated places: the net price note on a cart
 * line, the English lines of the customer display page, and the deduction types offered in the
 * salary dialog. The first two need no window, as they read a function's result and a resource
 * file. The third opens the salary page, puts a known type in its controller and reads the
 * dialog's list.
 */
#include "one_look_screens/one_look_screens_fixture.h"

#include "core/localization/my_translation.h"
#include "data/model/cart_items_model.h"
#include "controller/employees/salary_controller.h"
#include "core/services/service_registry.h"
#include "widget/employees/salary_dialogs.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"

#include <QComboBox>

#include <QFile>
#include <QRegularExpression>

namespace {

// A tax-inclusive line of either till names its net price in the interface's
// language.
TEST_F(OneLookEveryPaper, ATaxInclusiveCartLineNamesItsNetPriceInTheInterfacesLanguage) {
    // Both names are filled in, so an Arabic name showing up in the English details would be
    // caught by the letter check.
    CartItemsModel line;
    line.items.itemsNameAr = QStringLiteral("شاي");
    line.items.itemsNameEn = QStringLiteral("Tea");
    line.quantity = 2;
    line.price = 11.5;
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        // The figures fit a 15% tax: 11.50 / 1.15 = 10 for one unit and 20 for the two. The 10 is
        // the amount expected before the net word.
        const auto texts = LocalCustomSalesCartItemsTile::textsOf(line, 0, true, 10, 20);
        if (lang == QLatin1String("en")) {
            EXPECT_FALSE(hasLetterOf(texts.details, QChar::Script_Arabic)) << texts.details.toStdString();
            EXPECT_TRUE(texts.details.endsWith(QStringLiteral("10.00 (Net)"))) << texts.details.toStdString();
        } else {
            EXPECT_TRUE(texts.details.endsWith(QStringLiteral("10.00 (صافي)"))) << texts.details.toStdString();
        }
    }
}

// The customer display's English lines stand left to right on its right to
// left page, so "Thank you!" keeps its mark at the end.
TEST_F(OneLookEveryPaper, TheCustomerDisplaysEnglishLinesReadLeftToRight) {
    QFile page(QStringLiteral(":/assets/customer_display.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The page's own direction is the reason for the check: an element with no dir of its own
    // inherits right to left, which moves closing punctuation to the wrong end of an English line.
    ASSERT_TRUE(html.contains(QStringLiteral("dir=\"rtl\"")));
    for (const QString& id : {QStringLiteral("thankyou-message-en"), QStringLiteral("idle-message-en")}) {
        // Matches one opening tag only, since [^>]* can't run past its end. The dir attribute may
        // therefore stand before or after the id, but one on a neighbouring element doesn't count.
        const QRegularExpression element(QStringLiteral("<[a-z]+[^>]*id=\"%1\"[^>]*>").arg(id));
        const QRegularExpressionMatch m = element.match(html);
        ASSERT_TRUE(m.hasMatch()) << id.toStdString();
        EXPECT_TRUE(m.captured(0).contains(QStringLiteral("dir=\"ltr\""))) << m.captured(0).toStdString();
    }
}

// The salary page's deduction types are named in Arabic in both languages.
TEST_F(OneLookEveryPaper, DeductionTypesAreNamedInArabicInBothLanguages) {
    for (const QString& lang : languages()) {
        for (const QSize size : kOneLookSizes) {
            SCOPED_TRACE((lang + QLatin1Char(' ') + QString::number(size.width())).toStdString());
            openAt(lang, QStringLiteral("/localSalaryManagementView"), size);
            auto* c = Services::find<SalaryControllerImp>();
            ASSERT_TRUE(c);
            EmployeeDeductionTypeModel advance;
            advance.id = QStringLiteral("4");
            advance.deductionNameAr = QStringLiteral("سلفة");
            advance.deductionNameEn = QStringLiteral("Advance");
            // Replaces the controller's whole list before the dialog is built, so the box must
            // hold exactly this one entry. The two names differ, which shows which of them the
            // dialog picked.
            c->deductionTypes = {advance};
            ItemPanelDialog* add = SalaryDialogs::showAddDeduction(c, window->page());
            ASSERT_TRUE(add);
            RealWindow::settle();
            shot(QStringLiteral("deduction_types_%1_%2").arg(lang).arg(size.width()));
            auto* types = add->findChild<QComboBox*>(QStringLiteral("deductionType"));
            ASSERT_TRUE(types);
            ASSERT_EQ(types->count(), 1);
            // The same Arabic text is expected in the English pass too, so this does not branch on
            // the language.
            EXPECT_EQ(types->itemText(0), QStringLiteral("سلفة"));
            // Closes the dialog before the next pass opens the page again in another size or
            // language.
            add->reject();
            RealWindow::settle();
        }
    }
}

}  // namespace
