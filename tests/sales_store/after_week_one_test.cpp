#include "sales_store_fixture.h"

#include "support/sales_carts.h"
#include "core/services/preferences.h"
#include "core/services/sqlite_service.h"
#include "data/model/items_model.h"
#include "support/no_room_to_grow.h"

#include <QDir>
#include <QFileInfo>

namespace {

ItemsModel itemOf(qint64 id, const QString& name) {
    ItemsModel m;
    m.itemsId = QString::number(id);
    m.itemsNameAr = name;
    m.itemsNameEn = name;
    m.itemsBarcode = QStringLiteral("62800") + QString::number(id);
    m.itemsImage = QString();
    m.itemsCategoriesId = QStringLiteral("1");
    return m;
}

}  // namespace

class AfterWeekOne : public SalesStoreTest {};

// A sale on a full disk is refused in the interface's words: which disk
// (the data folder's), how much to free, and nothing stored.
TEST_F(AfterWeekOne, ASaleOnAFullDiskSaysWhichDiskIsFullAndHowMuchToFree) {
    setLanguage("en");
    const StoreSnapshot before = storeSnapshot();
    // The file may grow no further, as on a disk with no room left.
    const qint64 pages = scalar("PRAGMA page_count").toLongLong();
    scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    // A line long enough to need pages the file does not have.
    const QVariantMap r = sell({line(tea, QString(20000, QLatin1Char('T')), 1, 10, "علبة")});
    const QString message = r.value("message").toString();
    EXPECT_NE(r.value("status").toString(), "success");
    EXPECT_TRUE(message.contains("The disk that holds the data folder is full")) << message.toStdString();
    EXPECT_TRUE(message.contains("Free at least ")) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(QFileInfo(SqliteService::databasePath()).absolutePath())))
        << message.toStdString();
    EXPECT_FALSE(message.contains("database or disk is full")) << message.toStdString();
    EXPECT_EQ(storeSnapshot(), before);
}

// A cart whose copy cannot be written to the disk stays on screen, and the
// cashier is told, once, that it was not kept; once a copy is written again,
// the next failure is told again.
TEST_F(AfterWeekOne, ACartThatCannotBeKeptOnDiskStaysOnScreenAndSaysSo) {
    setLanguage("en");
    std::unique_ptr<SalesCartController> cartOwned = SalesCarts::local();
    SalesCartController& cart = *cartOwned;
    cart.onInit();
    cart.addToCart(itemOf(tea, "Tea"), QStringLiteral("علبة"), 1, 10);
    dialogs->clear();
    const auto notKept = [this] {
        int n = 0;
        for (const auto& shown : dialogs->shown())
            if (shown.request.title == "The cart was not kept on disk") ++n;
        return n;
    };
    {
        const NoRoomToGrow full(QFileInfo(prefs().filePath()).size());
        cart.addToCart(itemOf(cup, QString(4000, QLatin1Char('C'))), QStringLiteral("حبة"), 1, 3);
        cart.addToCart(itemOf(tea, QString(4000, QLatin1Char('T'))), QStringLiteral("كرتون"), 1, 100);
    }
    EXPECT_EQ(cart.cartItems.size(), 3);
    EXPECT_EQ(notKept(), 1);
    ASSERT_FALSE(dialogs->shown().isEmpty());
    const QString message = dialogs->shown().first().request.message;
    EXPECT_TRUE(message.contains("stays on screen")) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(QFileInfo(prefs().filePath()).absolutePath())))
        << message.toStdString();

    // Room again: the copy is written, and a later failure is told anew.
    cart.addToCart(itemOf(cup, "Cup"), QStringLiteral("حبة"), 2, 3);
    EXPECT_EQ(notKept(), 1);
    EXPECT_EQ(Preferences(prefs().filePath()).getString(SalesCartController::kCartKey),
              prefs().getString(SalesCartController::kCartKey));
    {
        const NoRoomToGrow full(QFileInfo(prefs().filePath()).size());
        cart.addToCart(itemOf(cup, QString(4000, QLatin1Char('X'))), QStringLiteral("علبة"), 1, 10);
    }
    EXPECT_EQ(cart.cartItems.size(), 4);
    EXPECT_FALSE(Preferences(prefs().filePath()).getString(SalesCartController::kCartKey).contains("XXXX"));
    EXPECT_EQ(notKept(), 2);
}
