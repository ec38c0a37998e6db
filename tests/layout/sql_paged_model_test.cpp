/*
 * Runs SqlPagedTableModel against a real SQLite table and checks how it reads page by page, in
 * both orders, and how its search behaves. Each test starts from the same 1,000 rows written by
 * SetUp, so expected keys and counts can be worked out by hand. Rows enter the model only as pages
 * are fetched, so a test that compares a whole result has to fetch until canFetchMore() says no.
 */
#include "layout_fixture.h"

#include "core/services/sqlite_service.h"
#include "core/table/sql_paged_table_model.h"
#include "widget/general/custom_data_table.h"

#include <QScrollBar>
#include <QSqlQuery>

namespace {

// A register of 1,000 rows: id 1..1000, code "C0001".., name "Item 1"..
class SqlPagedModelTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        db = SqliteService::db();
        ASSERT_TRUE(db.isOpen());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE register_rows (id INTEGER PRIMARY KEY, code TEXT, name TEXT)"));
        // One transaction around the inserts; otherwise SQLite would commit each of the 1,000 rows
        // by itself, which is far slower.
        db.transaction();
        ASSERT_TRUE(q.prepare("INSERT INTO register_rows (id, code, name) VALUES (?, ?, ?)"));
        for (int i = 1; i <= 1000; ++i) {
            q.addBindValue(i);
            // Pads the number to four digits with zeros: 7 becomes "C0007" and 1000 becomes
            // "C1000".
            q.addBindValue(QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')));
            q.addBindValue(QStringLiteral("Item %1").arg(i));
            ASSERT_TRUE(q.exec());
        }
        db.commit();
    }
    SqlTableQuery query(bool newestFirst = false) const {
        return {.table = "register_rows", .columns = {"code", "name"}, .newestFirst = newestFirst};
    }
    // Sees just the rows fetched so far, in the model's order.
    static QList<int> keys(const KitTableModel& m) {
        QList<int> out;
        for (int r = 0; r < m.rowCount(); ++r) out.append(m.rowAt(r)->key.toInt());
        return out;
    }
    QSqlDatabase db;
};

TEST_F(SqlPagedModelTest, OpensWithOnePageAndReadsOnAsTheTableScrolls) {
    auto* model = new SqlPagedTableModel(db, query(), {}, 100);
    CustomDataTable table({"Code", "Name"});
    table.showModel(model);
    table.resize(700, 500);
    table.show();
    QApplication::processEvents();
    EXPECT_EQ(model->pagesRead(), 1);
    EXPECT_EQ(table.rowCount(), 100);
    // Row numbers start at 0, so row 99 is the hundredth row and holds id 100.
    EXPECT_EQ(table.cellText(99, 1), "Item 100");
    EXPECT_TRUE(model->canFetchMore({}));

    model->fetchMore({});
    EXPECT_EQ(table.rowCount(), 200);
    EXPECT_EQ(table.cellText(100, 0), "C0101");  // the next page goes on from the last key

    // Scrolled to the end, the view asks for the next page itself.
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
    QApplication::processEvents();
    // One page at opening, one fetched by hand and one asked for by the scrolled view.
    EXPECT_EQ(model->pagesRead(), 3);
    while (model->canFetchMore({})) model->fetchMore({});
    // 1,000 rows in pages of 100 make the last page a full one, so its length alone does not
    // reveal the end.
    EXPECT_EQ(model->rowCount(), 1000);
    EXPECT_EQ(model->pagesRead(), 10);  // the tenth page is the last: no empty read after it

    auto* newest = new SqlPagedTableModel(db, query(true), {}, 100);
    table.showModel(newest);
    // Newest first, the opening page holds keys 1000 down to 901, and row 100 of the next page
    // goes on with 900.
    EXPECT_EQ(newest->rowAt(0)->key, QVariant(1000));
    newest->fetchMore({});
    EXPECT_EQ(newest->rowAt(100)->key, QVariant(900));
}

TEST_F(SqlPagedModelTest, SearchFindsTextsInsideValues) {
    SqlPagedTableModel model(db, query(), {}, 50);
    // What a contains-search must find, read straight from the rows' texts.
    auto expected = [](const QString& s) {
        // Works out the answer in plain C++ from the same texts SetUp wrote, independently of SQL.
        // "item 99", for example, gives 99 and 990 to 999, eleven rows.
        QList<int> out;
        for (int i = 1; i <= 1000; ++i)
            if (QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')).contains(s, Qt::CaseInsensitive) ||
                QStringLiteral("Item %1").arg(i).contains(s, Qt::CaseInsensitive))
                out.append(i);
        return out;
    };
    // The samples vary case, length and position within the value. The one with quotes and SQL
    // words must be taken as ordinary text: it matches no row and raises no error.
    for (const QString search : {"12", "112", "item 99", "TEM 5", "c09", "\"x' OR 1=1 --", ""}) {
        SCOPED_TRACE(search.toStdString());
        model.setSearch(search);
        while (model.canFetchMore({})) model.fetchMore({});
        // Checked before the keys, because a failed query could otherwise pass for a search that
        // finds nothing.
        EXPECT_EQ(model.lastError(), QString());
        EXPECT_EQ(keys(model), expected(search));
    }
    model.setSearch("12");
    EXPECT_EQ(keys(model).mid(0, 3), (QList<int>{12, 112, 120}));

    // The search follows the table's writes.
    QSqlQuery q(db);
    // Written through a separate query, not through the model, so the next searches must pick the
    // changes up from the database.
    ASSERT_TRUE(q.exec("INSERT INTO register_rows (id, code, name) VALUES (5001, 'Z9', 'Zeta Store')"));
    ASSERT_TRUE(q.exec("UPDATE register_rows SET code = 'R1', name = 'Renamed' WHERE id = 112"));
    model.setSearch("zeta");
    EXPECT_EQ(keys(model), QList<int>{5001});
    model.setSearch("112");
    // Row 112 was the only one containing "112"; now that its code and name are replaced, its old
    // texts must no longer be found.
    EXPECT_TRUE(keys(model).isEmpty());
}

}  // namespace
