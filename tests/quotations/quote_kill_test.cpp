#include "quotations_fixture.h"

#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"
#include "support/kill_harness.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A quotation saved or converted and killed at any point of its write is
// whole or absent when the file is opened again.
class QuoteKillTest : public QuotationsTest {
protected:
    KillRun runChild(const QString& operation, const QString& point, const QJsonObject& args) {
        SqliteService::close();
        const KillRun r = KillHarness::run(operation, point, args);
        EXPECT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
        return r;
    }
    static QString quoteState() {
        return QStringList{scalar("SELECT COUNT(*) FROM quote_invoices").toString(),
                           scalar("SELECT COUNT(*) FROM quote_invoice_details").toString(),
                           scalar("SELECT COUNT(*) FROM quote_invoice_addons").toString()}
            .join("/");
    }
};

TEST_F(QuoteKillTest, ASaveKilledAnywhereIsWholeOrAbsent) {
    const QJsonArray items{
        QJsonObject{{"product_id", QString::number(tea)}, {"product_name", "شاي"}, {"quantity", 2}, {"unit_price", 10},
                    {"total_price", 21}, {"unit", "علبة"}, {"addons_price", 1},
                    {"addons", QJsonArray{QJsonObject{{"addons_name", "sugar"}, {"addons_price", 1}, {"addons_quantity", 1}}}}},
        QJsonObject{{"product_id", QString::number(cup)}, {"product_name", "كوب"}, {"quantity", 1}, {"unit_price", 4},
                    {"total_price", 4}, {"unit", "حبة"}}};
    const QJsonObject args{{"customer_name", "Sara"}, {"items", items}, {"total_amount", 25}, {"final_amount", 25}};
    for (const char* point : {"header", "line", "addon", "before_commit"}) {
        SCOPED_TRACE(point);
        const KillRun r = runChild("create_quote", point, args);
        ASSERT_TRUE(r.started) << r.output.toStdString();
        EXPECT_TRUE(r.killed) << r.output.toStdString();
        EXPECT_EQ(quoteState(), "0/0/0");
    }
    const KillRun whole = runChild("create_quote", "", args);
    EXPECT_FALSE(whole.killed) << whole.output.toStdString();
    EXPECT_EQ(quoteState(), "1/2/1");
}

TEST_F(QuoteKillTest, ASaveFromTheStoredCartKilledAnywhereKeepsTheCartUntilTheCommit) {
    {
        prefs().remove(LocalQuoteCartStore::kCartKey);
        QuoteCartController cart(std::make_unique<LocalQuoteCartStore>());
        ItemsModel teaItem;
        teaItem.itemsId = QString::number(tea);
        teaItem.itemsNameAr = QStringLiteral("شاي");
        InvoiceAddonsModel sugar;
        sugar.addonsName = QStringLiteral("sugar");
        sugar.addonsPrice = 1;
        sugar.addonsQuantity = 1;
        cart.addToCart(teaItem, {sugar}, QStringLiteral("علبة"), 2, 10);
        ItemsModel cupItem;
        cupItem.itemsId = QString::number(cup);
        cupItem.itemsNameAr = QStringLiteral("كوب");
        cart.addToCart(cupItem, {}, QStringLiteral("حبة"), 1, 4);
    }
    prefs().sync();
    const QString storedCart = prefs().getString(LocalQuoteCartStore::kCartKey);
    ASSERT_FALSE(storedCart.isEmpty());
    const QJsonObject args{{"from_cart", true}};
    for (const char* point : {"header", "line", "addon", "before_commit"}) {
        SCOPED_TRACE(point);
        const KillRun r = runChild("create_quote", point, args);
        ASSERT_TRUE(r.started) << r.output.toStdString();
        EXPECT_TRUE(r.killed) << r.output.toStdString();
        EXPECT_EQ(quoteState(), "0/0/0");
        prefs().sync();
        EXPECT_EQ(prefs().getString(LocalQuoteCartStore::kCartKey), storedCart);
    }
    const KillRun whole = runChild("create_quote", "", args);
    EXPECT_FALSE(whole.killed) << whole.output.toStdString();
    EXPECT_EQ(quoteState(), "1/2/1");
    prefs().sync();
    EXPECT_TRUE(prefs().getString(LocalQuoteCartStore::kCartKey).isEmpty());
}

TEST_F(QuoteKillTest, AConversionKilledAnywhereSellsNothingOrSellsAndMarks) {
    const qint64 id = quoteOf100();
    const QString before = writtenState();
    for (const char* point : {"entry_written", "posted_mark", "committed", "quote_mark", "before_commit"}) {
        SCOPED_TRACE(point);
        const KillRun r = runChild("convert_quote", point, {{"quote_id", id}});
        ASSERT_TRUE(r.started) << r.output.toStdString();
        EXPECT_TRUE(r.killed) << r.output.toStdString();
        EXPECT_EQ(writtenState(), before);
    }
    const KillRun whole = runChild("convert_quote", "", {{"quote_id", id}});
    EXPECT_FALSE(whole.killed) << whole.output.toStdString();
    EXPECT_TRUE(whole.output.contains("success")) << whole.output.toStdString();
    EXPECT_EQ(scalar("SELECT converted_to_invoice || ':' || sales_invoice_id FROM quote_invoices WHERE id = ?", {id})
                  .toString(), "1:" + lastInvoiceId());
    EXPECT_EQ(count("journal_entries"), 1);
}

}  // namespace
