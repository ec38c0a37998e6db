#include "stock_fixture.h"

#include "core/services/sqlite/unit_of_work.h"
#include "data/domain/stock/local_stock_functions.h"

#include <optional>

namespace {

struct MoveCase {
    const char* name;
    std::optional<double> startQuantity;  // the item's stock row in its unit; none: no row at all
    int unitQuantity;                     // the catalogue's quantity of that unit
    bool allowNegative;
    const char* type;
    double change;
    double unitPrice;
    bool result;
    std::optional<double> quantity;  // the row afterwards; none: no row
    std::optional<StockLogged> logged;
    double lastPurchasePrice;
};

}  // namespace

class StockMoveTest : public StockTest {
protected:
    // Runs one move the way a document does: inside its own transaction, committed whatever the answer.
    // guarded: through the entry point for callers that give up their whole unit on a failed move.
    static bool move(const QVariant& itemId, const QString& unit, const QString& type, double change, double price = 0,
                     const QVariant& user = QStringLiteral("7"), const QString& notes = QStringLiteral("INV-1"),
                     bool callerCommits = true, bool guarded = false) {
        UnitOfWork work(SqliteService::db());
        EXPECT_TRUE(work.isOpen());
        const bool ok =
            guarded ? LocalStockFunctions::updateStockInGuardedUnit(SqliteService::db(), itemId, unit, type, user, notes,
                                                                   change, price)
                    : LocalStockFunctions::updateStock(SqliteService::db(), itemId, unit, type, user, notes, change, price);
        if (callerCommits) {
            EXPECT_TRUE(work.commit());
        }
        return ok;
    }
};

TEST_F(StockMoveTest, DecisionTablesOfTheRoutine) {
    const QString piece = QStringLiteral("حبة");
    const MoveCase cases[] = {
        {"sale within stock", 5, 0, false, "sale", -3, 0, true, 2, StockLogged{5, 2, -3, "sale"}, 1.5},
        {"short sale topped up from the unit quantity", 5, 10, false, "sale", -7, 0, true, 8, StockLogged{5, 8, -7, "sale"}, 1.5},
        {"short sale without any unit quantity", 5, 0, false, "sale", -7, 0, false, 5, std::nullopt, 1.5},
        {"short sale, fallback not enough", 5, 1, false, "sale", -7, 0, false, 5, std::nullopt, 1.5},
        {"short sale with negative stock allowed", 5, 0, true, "sale", -7, 0, true, -2, StockLogged{5, -2, -7, "sale"}, 1.5},
        {"purchase line deleted below zero", 1, 0, false, "purchase_delete", -4, 0, true, -3,
         StockLogged{1, -3, -4, "purchase_delete"}, 1.5},
        {"purchase line deleted below zero, setting on", 1, 0, true, "purchase_delete", -4, 0, true, -3,
         StockLogged{1, -3, -4, "purchase_delete"}, 1.5},
        {"purchase edit down below zero", 1, 0, false, "purchase_edit", -2, 0, true, -1,
         StockLogged{1, -1, -2, "purchase_edit"}, 1.5},
        {"return to supplier is a decreasing move", 1, 0, false, "return_purchase", -2, 0, false, 1, std::nullopt, 1.5},
        {"sale without any row creates it from the unit quantity", std::nullopt, 5, false, "sale", -2, 0, true, 3,
         StockLogged{0, 3, 3, "sale"}, 0},
        {"sale without rows beyond the unit quantity", std::nullopt, 5, false, "sale", -7, 0, false, std::nullopt, std::nullopt, 0},
        {"same, setting on", std::nullopt, 5, true, "sale", -7, 0, true, -2, StockLogged{0, -2, -2, "sale"}, 0},
        {"sale without rows or unit quantity", std::nullopt, 0, false, "sale", -2, 0, false, std::nullopt, std::nullopt, 0},
        {"same, setting on", std::nullopt, 0, true, "sale", -2, 0, true, -2, StockLogged{0, -2, -2, "sale"}, 0},
        {"purchase delete without rows", std::nullopt, 9, true, "purchase_delete", -4, 0, false, std::nullopt, std::nullopt, 0},
        {"purchase creates the row with its price", std::nullopt, 0, false, "purchase", 10, 2.5, true, 10,
         StockLogged{0, 10, 10, "purchase"}, 2.5},
        {"return creates the row with the given price", std::nullopt, 0, false, "return_sale", 2, 3, true, 2,
         StockLogged{0, 2, 2, "return_sale"}, 3},
        {"change of nothing creates an empty row", std::nullopt, 0, false, "sale_delete", 0, 0, true, 0,
         StockLogged{0, 0, 0, "sale_delete"}, 0},
        {"purchase at 0 keeps the price", 5, 0, false, "purchase", 5, 0, true, 10, StockLogged{5, 10, 5, "purchase"}, 1.5},
        {"purchase edit takes its price", 5, 0, false, "purchase_edit", 2, 4, true, 7, StockLogged{5, 7, 2, "purchase_edit"}, 4},
        {"return of a sale never takes a price", 5, 0, false, "return_sale", 2, 9, true, 7, StockLogged{5, 7, 2, "return_sale"}, 1.5},
    };
    // Both entry points decide alike; a refusal writes nothing through either.
    for (const bool guarded : {false, true})
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(guarded ? "inside a guarded unit" : "under its own savepoint");
        prefs().setBool(QStringLiteral("allow_negative_stock"), c.allowNegative);
        const qint64 itemId = item(QString::fromUtf8(c.name));
        unit(itemId, piece, QStringLiteral("piece"), 1, c.unitQuantity);
        unit(itemId, QStringLiteral("علبة"), QStringLiteral("box"), 10, 0);
        if (c.startQuantity) stock(itemId, piece, *c.startQuantity, QStringLiteral("2024-01-01T00:00:00.000"), 1.5);
        run(QStringLiteral("DELETE FROM stock_adjustments"));

        EXPECT_EQ(move(QString::number(itemId), piece, QString::fromLatin1(c.type), c.change, c.unitPrice,
                       QStringLiteral("7"), QStringLiteral("INV-1"), true, guarded),
                  c.result);

        QSqlQuery row = run(QStringLiteral("SELECT quantity, last_purchase_price, unit_name FROM stock WHERE items_id = ?"), {itemId});
        if (c.quantity) {
            ASSERT_TRUE(row.next());
            EXPECT_DOUBLE_EQ(row.value(0).toDouble(), *c.quantity);
            EXPECT_DOUBLE_EQ(row.value(1).toDouble(), c.lastPurchasePrice);
            EXPECT_EQ(row.value(2).toString(), piece);
            EXPECT_FALSE(row.next()) << "one row per item and unit";
        } else {
            EXPECT_FALSE(row.next());
        }
        const QList<StockLogged> logged = log();
        if (c.logged) {
            ASSERT_EQ(logged.size(), 1);
            EXPECT_EQ(logged.first(), *c.logged);
            EXPECT_EQ(logged.first().notes, QStringLiteral("INV-1"));
            EXPECT_EQ(logged.first().userId.toLongLong(), 7);
        } else {
            EXPECT_TRUE(logged.isEmpty());
        }
    }
}

// A refused log row used to be swallowed, leaving a move that no history
// shows; now the move is undone with it, even for a caller that commits.
TEST_F(StockMoveTest, AMoveWhoseLogRowFailsLeavesNothing) {
    const qint64 held = item(QStringLiteral("أرز"));
    const qint64 fresh = item(QStringLiteral("سكر"));
    const qint64 row = stock(held, QStringLiteral("كيس"), 5);
    run(QStringLiteral("CREATE TRIGGER test_refuse_log BEFORE INSERT ON stock_adjustments "
                       "BEGIN SELECT RAISE(ABORT, 'log refused'); END"));

    UnitOfWork document(SqliteService::db());
    ASSERT_TRUE(document.isOpen());
    EXPECT_FALSE(LocalStockFunctions::updateStock(SqliteService::db(), held, QStringLiteral("كيس"), QStringLiteral("sale"),
                                                  QStringLiteral("1"), QStringLiteral("INV-9"), -3));
    EXPECT_FALSE(LocalStockFunctions::updateStock(SqliteService::db(), fresh, QStringLiteral("كيس"),
                                                  QStringLiteral("purchase"), QStringLiteral("1"), QStringLiteral("INV-9"), 10, 2));
    run(QStringLiteral("DROP TRIGGER test_refuse_log"));
    // The caller's transaction is still usable for the next line.
    EXPECT_TRUE(LocalStockFunctions::updateStock(SqliteService::db(), held, QStringLiteral("كيس"), QStringLiteral("sale"),
                                                 QStringLiteral("1"), QStringLiteral("INV-9"), -1));
    ASSERT_TRUE(document.commit());

    EXPECT_DOUBLE_EQ(stockQuantity(row), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM stock WHERE items_id = ?"), {fresh}).toInt(), 0);
    EXPECT_EQ(log(), (QList<StockLogged>{{5, 4, -1, "sale"}}));
}

// Without a savepoint of its own, a move that fails half way relies on its
// caller's rollback; outside any unit it still keeps one, so a failed move
// leaves nothing even then.
TEST_F(StockMoveTest, AGuardedMoveThatFailsHalfWayIsUndoneByItsCaller) {
    const qint64 held = item(QStringLiteral("أرز"));
    const qint64 row = stock(held, QStringLiteral("كيس"), 5);
    run(QStringLiteral("CREATE TRIGGER test_refuse_log BEFORE INSERT ON stock_adjustments "
                       "BEGIN SELECT RAISE(ABORT, 'log refused'); END"));
    {
        UnitOfWork document(SqliteService::db());
        ASSERT_TRUE(document.isOpen());
        EXPECT_FALSE(LocalStockFunctions::updateStockInGuardedUnit(SqliteService::db(), held, QStringLiteral("كيس"),
                                                                   QStringLiteral("sale"), QStringLiteral("1"),
                                                                   QStringLiteral("INV-9"), -3));
        // The document gives up on the refusal.
    }
    EXPECT_DOUBLE_EQ(stockQuantity(row), 5);

    ASSERT_FALSE(UnitOfWork::isInsideUnit(SqliteService::db()));
    EXPECT_FALSE(LocalStockFunctions::updateStockInGuardedUnit(SqliteService::db(), held, QStringLiteral("كيس"),
                                                               QStringLiteral("sale"), QStringLiteral("1"),
                                                               QStringLiteral("INV-9"), -3));
    EXPECT_DOUBLE_EQ(stockQuantity(row), 5);
    run(QStringLiteral("DROP TRIGGER test_refuse_log"));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(StockMoveTest, TheCallersRollbackTakesEveryMoveBack) {
    const qint64 a = item(QStringLiteral("أ"));
    const qint64 rowA = stock(a, QStringLiteral("حبة"), 5);
    {
        UnitOfWork document(SqliteService::db());
        EXPECT_TRUE(LocalStockFunctions::updateStock(SqliteService::db(), a, QStringLiteral("حبة"), QStringLiteral("sale"), {},
                                                     QStringLiteral("x"), -2));
        EXPECT_TRUE(LocalStockFunctions::updateStock(SqliteService::db(), a + 100, QStringLiteral("حبة"),
                                                     QStringLiteral("purchase"), {}, QStringLiteral("x"), 3));
        // The document gives up on a later line: its guard rolls back.
    }
    EXPECT_DOUBLE_EQ(stockQuantity(rowA), 5);
    EXPECT_EQ(count(QStringLiteral("stock")), 1);
    EXPECT_EQ(count(QStringLiteral("stock_adjustments")), 0);
}

TEST_F(StockMoveTest, WhichRowAMoveLandsOn) {
    const qint64 a = item(QStringLiteral("ماء"));
    // Blank and missing units are the unit "default".
    EXPECT_TRUE(move(a, QStringLiteral("   "), QStringLiteral("purchase"), 4));
    EXPECT_TRUE(move(a, QString(), QStringLiteral("purchase"), 1));
    EXPECT_EQ(scalar(QStringLiteral("SELECT unit_name || ':' || quantity FROM stock WHERE items_id = ?"), {a}).toString(),
              QStringLiteral("default:5.0"));

    // A unit without a row of its own moves the item's other row, and the
    // fallback looks that row's unit up in the catalogue.
    const qint64 b = item(QStringLiteral("عصير"));
    unit(b, QStringLiteral("كرتون"), QStringLiteral("carton"), 20, 6);
    unit(b, QStringLiteral("علبة"), QStringLiteral("can"), 2, 1);
    const qint64 carton = stock(b, QStringLiteral("carton"), 1);
    EXPECT_TRUE(move(b, QStringLiteral("علبة"), QStringLiteral("sale"), -3));
    EXPECT_DOUBLE_EQ(stockQuantity(carton), 4) << "6 + 1 - 3, by the carton's catalogue quantity (its English name)";
    EXPECT_EQ(count(QStringLiteral("stock")), 2);

    // Two rows for one item and unit: the lowest id answers, every time.
    const qint64 c = item(QStringLiteral("خبز"));
    const qint64 first = stock(c, QStringLiteral("رغيف"), 10);
    const qint64 second = stock(c, QStringLiteral("رغيف"), 50);
    EXPECT_TRUE(move(c, QStringLiteral("رغيف"), QStringLiteral("sale"), -1));
    EXPECT_TRUE(move(c, QStringLiteral("رغيف"), QStringLiteral("sale"), -1));
    EXPECT_DOUBLE_EQ(stockQuantity(first), 8);
    EXPECT_DOUBLE_EQ(stockQuantity(second), 50);
}
