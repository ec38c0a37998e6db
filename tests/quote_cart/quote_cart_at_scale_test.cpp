// A long quotation cart typed into line by line: a typed quantity is the
// stored cart at once for every reader, the preferences file takes it from
// the background without the keystroke waiting for the whole file, and
// nothing typed is lost to a later write, another writer or the end.
#include "quote_cart/quote_cart_fixture.h"

#include "core/services/preferences.h"

#include <QFile>
#include <QSettings>

namespace {

constexpr int kLines = 500;

class QuoteCartAtScale : public QuoteCartTest {
protected:
    LocalQuoteCartController& longCart() {
        LocalQuoteCartController& cart = makeQuoteCart();
        ItemsModel item;
        item.itemsNameAr = QStringLiteral("تمر");
        for (int l = 0; l < kLines; ++l) {
            item.itemsId = QString::number(1000 + l);
            cart.cartItems.append(CartItemsModel());
            CartItemsModel& line = cart.cartItems.last();
            line.items = item;
            line.quantity = 1;
            line.price = 2.5;
            line.unit = QStringLiteral("حبة");
        }
        cart.lineChanged();
        return cart;
    }
    // The stored cart as a program started now would read it from the file.
    QString inFile(const QString& key = LocalQuoteCartController::kCartKey) {
        QSettings file(prefs().filePath(), QSettings::IniFormat);
        return file.value(key).toString();
    }
    static double quantityIn(const QString& stored, int row) {
        const QJsonArray lines = QJsonDocument::fromJson(stored.toUtf8()).array();
        return row < lines.size() ? lines.at(row).toObject().value("quantity").toDouble() : -1;
    }
    void TearDown() override {
        if (MyServices::instance()) prefs().holdLaterWritesForTesting(false);
        QuoteCartTest::TearDown();
    }
};

TEST_F(QuoteCartAtScale, ATypedQuantityIsStoredAtOnceAndReachesTheFileWithoutTheKeystrokeWaitingForIt) {
    LocalQuoteCartController& cart = longCart();
    ASSERT_EQ(quantityIn(inFile(), 7), 1);

    prefs().holdLaterWritesForTesting(true);
    cart.cartItems[7].quantity = 6;
    cart.lineChanged(7);
    // Every reader sees it; the file is not written in the keystroke.
    EXPECT_EQ(quantityIn(stored(), 7), 6);
    EXPECT_EQ(quantityIn(inFile(), 7), 1);

    prefs().holdLaterWritesForTesting(false);
    ASSERT_TRUE(waitFor([this] { return quantityIn(inFile(), 7) == 6; }));
    EXPECT_EQ(inFile(), stored());

    // A restart brings the typed quantity back, every line in its place.
    quote.reset();
    LocalQuoteCartController& again = makeQuoteCart(true);
    ASSERT_EQ(again.cartItems.size(), kLines);
    EXPECT_EQ(again.cartItems.at(7).quantity, 6);
    EXPECT_EQ(again.cartItems.at(8).quantity, 1);
}

TEST_F(QuoteCartAtScale, AWaitingCartGoesToTheFileWithTheNextWriteAnotherWritersKeysAndTheEnd) {
    struct Case {
        const char* name;
        std::function<void()> then;  // with the typed quantity still waiting
        QString otherKey;            // a key that must be in the file too
    };
    const QString path = prefs().filePath();
    const QList<Case> cases{
        {"another key set", [this] { prefs().setString("quote_probe", "x"); }, "quote_probe"},
        {"sync", [this] { prefs().sync(); }, {}},
        {"another writer of the file, then the background",
         [this, path] {
             Preferences other(path);
             other.setString("written_elsewhere", "y");
             prefs().holdLaterWritesForTesting(false);
         },
         "written_elsewhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalQuoteCartController& cart = longCart();
        prefs().holdLaterWritesForTesting(true);
        cart.cartItems[kLines - 1].quantity = 9;
        cart.lineChanged(kLines - 1);
        ASSERT_EQ(quantityIn(inFile(), kLines - 1), 1);
        c.then();
        ASSERT_TRUE(waitFor([this] { return quantityIn(inFile(), kLines - 1) == 9; }));
        if (!c.otherKey.isEmpty()) EXPECT_FALSE(inFile(c.otherKey).isEmpty());
        prefs().holdLaterWritesForTesting(false);
        quote.reset();
        EXPECT_EQ(makeQuoteCart(true).cartItems.value(kLines - 1).quantity, 9);
    }

    // The program's end (its preferences taken down) writes what waits.
    const QString own = path + QStringLiteral(".own.ini");
    auto ending = std::make_unique<Preferences>(own);
    ending->holdLaterWritesForTesting(true);
    ending->setStringsSoon({{"typed", QString(5000, QLatin1Char('7'))}});
    ending.reset();
    EXPECT_EQ(QSettings(own, QSettings::IniFormat).value("typed").toString(), QString(5000, QLatin1Char('7')));
}

}  // namespace
