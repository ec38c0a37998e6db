#include "support/navo_test.h"

#include "dynamic_currency_image/country_currency.h"
#include "dynamic_currency_image/currency_assets.h"
#include "widget/dynamic_currency_image/country_currency_dropdown.h"
#include "widget/dynamic_currency_image/country_picker_dialog.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

class CurrencyWidgetsTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(900, 700);
        auto* v = new QVBoxLayout(host.get());
        tile = new CountryCurrencyDropdown([this](const CountryCurrency& c) { picks.append(c); }, host.get());
        v->addWidget(tile);
        v->addStretch();
        host->show();
        QApplication::setActiveWindow(host.get());
    }
    void TearDown() override {
        host.reset();
        NavoTest::TearDown();
    }

    QString storedOnDisk() {
        QSettings disk(prefs().filePath(), QSettings::IniFormat);
        return disk.value(QStringLiteral("selected_country")).toString();
    }
    CountryPickerDialog* openPicker(CountryCurrencyDropdown* which = nullptr) {
        CountryCurrencyDropdown* t = which ? which : tile;
        QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
        if (!waitFor([&] { return t->picker() && t->picker()->isVisible(); })) return nullptr;
        return t->picker();
    }
    void search(CountryPickerDialog* d, const QString& text) {
        d->searchField()->clear();
        // Typed as keyboard input; QTest::keyClicks knows Latin keys only.
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(d->searchField(), &press);
        }
    }
    void clickRow(CountryPickerDialog* d, int row) {
        QListView* list = d->list();
        const QRect r = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QStringList codes(const QList<CountryCurrency>& records) {
        QStringList out;
        for (const CountryCurrency& c : records) out.append(c.countryCode);
        return out;
    }
    // A symbol image built now, shown, as a page built after a choice would be.
    QString freshImageAsset() {
        DynamicCurrencyImage image(20, 20, host.get());
        image.show();
        return image.assetPath();
    }

    std::unique_ptr<QWidget> host;
    CountryCurrencyDropdown* tile = nullptr;
    QList<CountryCurrency> picks;
};

TEST_F(CurrencyWidgetsTest, FreshInstallShowsSaudiArabiaOnTheTileButTheEmptySymbolBesideAmounts) {
    EXPECT_EQ(tile->subtitleText(), QString::fromUtf8("السعودية (ر.س)"));
    setLanguage(QStringLiteral("en"));
    CountryCurrencyDropdown english([](const CountryCurrency&) {});
    EXPECT_EQ(english.subtitleText(), QString::fromUtf8("Saudi Arabia (ر.س)"));
    EXPECT_EQ(english.findChild<QLabel*>(QStringLiteral("countryCurrencySubtitle"))->text(), english.subtitleText());

    DynamicCurrencyImage image(24, 24, host.get());
    image.show();
    EXPECT_EQ(image.assetPath(), CurrencyAssets::placeholderPath());
    const QImage shot = image.grab().toImage();
    EXPECT_EQ(shot.pixelColor(12, 12).alpha(), 0);
    // Showing the tile stored nothing.
    EXPECT_FALSE(prefs().contains(QStringLiteral("selected_country")));
}

TEST_F(CurrencyWidgetsTest, SearchingThenClickingARowStoresTheRecordAndEveryNewSymbolFollowsIt) {
    CountryPickerDialog* d = openPicker();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->searchField()->hasFocus());
    EXPECT_EQ(d->shown().size(), 29);

    search(d, QStringLiteral("riyal"));
    EXPECT_TRUE(d->shown().isEmpty());
    EXPECT_TRUE(d->noResultsLabel()->isVisible());
    search(d, QStringLiteral(" sa "));
    EXPECT_EQ(codes(d->shown()), QStringList{"SA"});
    EXPECT_TRUE(d->list()->isVisible());
    search(d, QStringLiteral("د."));
    ASSERT_EQ(codes(d->shown()).value(0), "AE");
    clickRow(d, 0);

    ASSERT_TRUE(waitFor([&] { return picks.size() == 1; }));
    EXPECT_EQ(picks.first().countryCode, "AE");
    const QString stored = storedOnDisk();
    EXPECT_EQ(stored, CountryCurrency::all().at(1).toJsonText());
    QStringList keys;
    QRegularExpression keyRe(QStringLiteral("\"(\\w+)\":"));
    for (auto it = keyRe.globalMatch(stored); it.hasNext();) keys.append(it.next().captured(1));
    EXPECT_EQ(keys, (QStringList{"countryCode", "countryNameAr", "countryNameEn", "currencyCode", "currencyNameAr",
                                 "currencyNameEn", "currencySymbol", "iconAssetPath"}));
    EXPECT_EQ(tile->subtitleText(), QString::fromUtf8("الإمارات (د.إ)"));
    EXPECT_EQ(freshImageAsset(), "assets/currencies/aed.png");

    // An element already on a page picks the new choice up when shown again.
    DynamicCurrencyImage onPage(16, 16, host.get());
    onPage.show();
    EXPECT_EQ(onPage.assetPath(), "assets/currencies/aed.png");
    prefs().setString(QStringLiteral("selected_country"), CountryCurrency::defaultRecord().toJsonText());
    onPage.hide();
    onPage.show();
    EXPECT_EQ(onPage.assetPath(), "assets/currencies/sar.png");
}

TEST_F(CurrencyWidgetsTest, PickingTheCurrentRecordAgainStoresItAndRunsTheCallback) {
    CountryPickerDialog* d = openPicker();
    ASSERT_TRUE(d);
    // The current choice is the highlighted row.
    EXPECT_TRUE(d->list()->model()->index(0, 0).data(Qt::UserRole + 2).toBool());
    EXPECT_FALSE(d->list()->model()->index(1, 0).data(Qt::UserRole + 2).toBool());
    clickRow(d, 0);
    ASSERT_TRUE(waitFor([&] { return picks.size() == 1; }));
    EXPECT_EQ(storedOnDisk(), CountryCurrency::defaultRecord().toJsonText());
}

TEST_F(CurrencyWidgetsTest, CancelEscapeOrAClickBesideThePickerChangeNothing) {
    prefs().setString(QStringLiteral("selected_country"), CountryCurrency::all().at(4).toJsonText());
    auto* tileOfKuwait = new CountryCurrencyDropdown([this](const CountryCurrency& c) { picks.append(c); });
    host->layout()->addWidget(tileOfKuwait);
    tileOfKuwait->show();
    const QString before = storedOnDisk();
    const std::function<void(CountryPickerDialog*)> closers[] = {
        [](CountryPickerDialog* d) { QTest::mouseClick(d->cancelButton(), Qt::LeftButton); },
        [](CountryPickerDialog* d) { QTest::keyClick(d->searchField(), Qt::Key_Escape); },
        [](CountryPickerDialog* d) { QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(4, 4)); },
    };
    for (const auto& close : closers) {
        CountryPickerDialog* d = openPicker(tileOfKuwait);
        ASSERT_TRUE(d);
        // The current choice is the highlighted row.
        EXPECT_TRUE(d->list()->model()->index(4, 0).data(Qt::UserRole + 2).toBool());
        QPointer<CountryPickerDialog> alive(d);
        search(d, QStringLiteral("us"));
        close(d);
        ASSERT_TRUE(waitFor([&] { return !alive || !alive->isVisible(); }));
        EXPECT_TRUE(picks.isEmpty());
        EXPECT_EQ(storedOnDisk(), before);
    }
    EXPECT_EQ(tileOfKuwait->current().countryCode, "KW");
    EXPECT_EQ(tileOfKuwait->subtitleText(), QString::fromUtf8("الكويت (د.ك)"));
}

TEST_F(CurrencyWidgetsTest, UnreadableOrForeignStoredValuesFallBackOnTheTileAndBesideAmounts) {
    CountryCurrency forged = CountryCurrency::all().at(2);
    forged.iconAssetPath = tempPath() + QStringLiteral("/egp.png");
    struct Case {
        const char* name;
        QString stored;
        QString tileCode;
    };
    const Case cases[] = {
        {"not JSON", QStringLiteral("Egypt"), "SA"},
        {"an object without the fields", QStringLiteral("{\"countryCode\":\"EG\"}"), "SA"},
        {"a picture that is not shipped", forged.toJsonText(), "EG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setString(QStringLiteral("selected_country"), c.stored);
        CountryCurrencyDropdown t([](const CountryCurrency&) {});
        EXPECT_EQ(t.current().countryCode, c.tileCode);
        EXPECT_EQ(freshImageAsset(), CurrencyAssets::placeholderPath());
        EXPECT_EQ(storedOnDisk(), c.stored);  // nothing written back
    }
}

}  // namespace
