#include "one_look_screens/one_look_screens_fixture.h"

#include "core/localization/my_translation.h"
#include "data/model/cart_items_model.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"

#include <QFile>
#include <QRegularExpression>

namespace {

bool hasArabicLetterIn(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic && c.isLetter()) return true;
    return false;
}

// A tax-inclusive line of either till names its net price in the interface's
// language.
TEST_F(OneLookEveryPaper, ATaxInclusiveCartLineNamesItsNetPriceInTheInterfacesLanguage) {
    CartItemsModel line;
    line.items.itemsNameAr = QStringLiteral("شاي");
    line.items.itemsNameEn = QStringLiteral("Tea");
    line.quantity = 2;
    line.price = 11.5;
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        const auto texts = LocalCustomSalesCartItemsTile::textsOf(line, 0, true, 10, 20);
        if (lang == QLatin1String("en")) {
            EXPECT_FALSE(hasArabicLetterIn(texts.details)) << texts.details.toStdString();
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
    ASSERT_TRUE(html.contains(QStringLiteral("dir=\"rtl\"")));
    for (const QString id : {QStringLiteral("thankyou-message-en"), QStringLiteral("idle-message-en")}) {
        const QRegularExpression element(QStringLiteral("<[a-z]+[^>]*id=\"%1\"[^>]*>").arg(id));
        const QRegularExpressionMatch m = element.match(html);
        ASSERT_TRUE(m.hasMatch()) << id.toStdString();
        EXPECT_TRUE(m.captured(0).contains(QStringLiteral("dir=\"ltr\""))) << m.captured(0).toStdString();
    }
}

}  // namespace
