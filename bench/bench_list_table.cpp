// How the kit's list table holds up at 100,000 rows (3 text columns and an
// action column), from a list the page holds and from a SQLite register read
// lazily, against a bare QTableView over a minimal model of the same rows in
// the same run: opening it (build, show, first paint) and jumping the
// vertical scroll bar to 20 places (each jump painted at once).
//
// Targets: open within 100 ms, every jump within 16 ms, and within 1.5x of
// the bare view. Prints the figures and one "ratio <target>: X" line per
// target (ours / bare). Run offscreen: QT_QPA_PLATFORM=offscreen.

#include "core/table/sql_paged_table_model.h"
#include "widget/general/custom_data_table.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kJumps = 20;
// An odd number of rounds gives the median a true middle value, here the fourth of seven.
constexpr int kRounds = 7;
const QSize kWindow(1000, 700);

// Row 1 gives C000001 and the last row C100000, so all codes have the same width.
QString code(int i) { return QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')); }
QString name(int i) { return QStringLiteral("Item number %1").arg(i); }
// Row 1 shows 1.25 and row 9973 shows 0.00, where the cycle starts again; the largest amount is
// 12465.00.
QString amount(int i) { return QString::number((i % 9973) * 1.25, 'f', 2); }

// The baseline: the least a table model can be.
class BareModel : public QAbstractTableModel {
public:
    // Keeps only a pointer. The rows must outlive the model and stay unchanged while a view shows
    // them, since the model sends no change signals.
    explicit BareModel(const std::vector<QStringList>* rows) : m_rows(rows) {}
    // A valid parent means a cell is being asked for children, and a flat table has none.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows->size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override {
        // Fonts, colours, alignment and every other role get an empty value, so the view falls
        // back to its defaults and the baseline does no more than supply text.
        if (role != Qt::DisplayRole) return {};
        return (*m_rows)[size_t(index.row())][index.column()];
    }

private:
    const std::vector<QStringList>* m_rows;
};

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Takes a copy so that sorting leaves the caller's order alone. The list must not be empty; with
// an even count this returns the upper of the two middle values.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// All three are milliseconds from one run: the opening, the sum of the jumps and the slowest
// single jump.
struct Figures {
    double open = 0;
    double jumpTotal = 0;
    double jumpMax = 0;
};

// Opens the view that make() builds, paints it, jumps it 20 times.
Figures measure(const std::function<QTableView*()>& make) {
    Figures f;
    QElapsedTimer t;
    // Started before make(), so building the view and attaching its model count as part of
    // opening.
    t.start();
    QTableView* view = make();
    view->resize(kWindow);
    view->show();
    // Paints at once instead of waiting for a scheduled update; processEvents then handles
    // whatever showing the view has queued, still within the measured time.
    view->repaint();
    QApplication::processEvents();
    f.open = ms(t);
    QScrollBar* bar = view->verticalScrollBar();
    for (int i = 0; i < kJumps; ++i) {
        // Scattered over the whole range, never in order.
        const double at = ((i * 7) % kJumps + 0.5) / kJumps;
        QElapsedTimer j;
        j.start();
        // The maximum is read again for each jump, so the target follows the range the scroll bar
        // has at that moment.
        bar->setValue(int(bar->maximum() * at));
        view->viewport()->repaint();
        QApplication::processEvents();
        const double took = ms(j);
        f.jumpTotal += took;
        f.jumpMax = std::max(f.jumpMax, took);
    }
    // The views come from make() without an owner, so they are deleted here. Events are handled
    // once more so that leftover work does not fall into the next measurement.
    delete view;
    QApplication::processEvents();
    return f;
}

// Holds the same ids and texts as the lists in main, so the three tables show equal rows. One
// transaction spares a commit for each of the 100,000 inserts.
void fillRegister(QSqlDatabase& db) {
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY, code TEXT, name TEXT, amount TEXT)"));
    db.transaction();
    q.prepare(QStringLiteral("INSERT INTO items (id, code, name, amount) VALUES (?, ?, ?, ?)"));
    for (int i = 1; i <= kRows; ++i) {
        q.addBindValue(i);
        q.addBindValue(code(i));
        q.addBindValue(name(i));
        q.addBindValue(amount(i));
        q.exec();
    }
    db.commit();
}

// Each column takes its own median, so the figures of one printed line may come from different
// rounds. The jump sum is divided by the number of jumps to give a mean for each.
void report(const char* what, const std::vector<Figures>& runs) {
    std::vector<double> open, total, worst;
    for (const Figures& f : runs) {
        open.push_back(f.open);
        total.push_back(f.jumpTotal / kJumps);
        worst.push_back(f.jumpMax);
    }
    std::printf("%-22s open %8.2f ms   jump mean %6.2f ms   jump max %6.2f ms\n", what, median(open), median(total),
                median(worst));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The fourth heading is empty because that column holds the action.
    const QStringList columns{QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Amount"), QString()};
    // The handler does nothing, since the action is only drawn here and never triggered.
    const TableAction edit{.id = QStringLiteral("edit"), .text = QStringLiteral("Edit"), .icon = AppIcon::Edit,
                           .onTriggered = [](const QVariant&) {}};
    QList<TableRow> held;
    std::vector<QStringList> bare;
    held.reserve(kRows);
    bare.reserve(kRows);
    for (int i = 1; i <= kRows; ++i) {
        held.append(TableRow{i, {code(i), name(i), amount(i), edit}});
        // The bare table shows the action as plain text, so it has four columns as well but no
        // action to draw.
        bare.push_back({code(i), name(i), amount(i), QStringLiteral("Edit")});
    }

    QTemporaryDir dir;
    // A named connection keeps this database apart from the default one.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_list_table"));
    db.setDatabaseName(dir.filePath(QStringLiteral("register.db")));
    if (!db.open()) {
        std::fprintf(stderr, "cannot open the register: %s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    fillRegister(db);
    const SqlTableQuery query{.table = QStringLiteral("items"), .columns = {QStringLiteral("code"), QStringLiteral("name"),
                                                                            QStringLiteral("amount")}};
    // Position 0 is taken as the row's key and positions 1 to 3 as its cells, so the order of the
    // query's columns matters. The action is captured by value and goes into every row.
    const auto sqlRow = [edit](const QSqlQuery& q) {
        return TableRow{q.value(0), {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), edit}};
    };

    const auto makeBare = [&bare] {
        auto* view = new QTableView;
        view->setModel(new BareModel(&bare));
        // A view does not take ownership of its model, so the model is made its child and is
        // deleted together with it in measure().
        view->model()->setParent(view);
        return view;
    };
    // The lists are captured by reference and built once, outside the measured time; only the
    // making of the table is counted.
    const auto makeHeld = [&columns, &held]() -> QTableView* { return new CustomDataTable(columns, held); };
    const auto makeSql = [&columns, &db, &query, &sqlRow]() -> QTableView* {
        auto* table = new CustomDataTable(columns);
        // The model is created with the table, so each round opens the register with a new model.
        table->showModel(new SqlPagedTableModel(db, query, sqlRow));
        return table;
    };

    // Fonts, glyphs and styles load on the first paint of each kind.
    measure(makeBare);
    measure(makeHeld);
    measure(makeSql);

    std::vector<Figures> bareRuns, heldRuns, sqlRuns;
    // The three kinds take turns within each round, so a slow spell of the machine touches all of
    // them rather than one kind's whole series.
    for (int r = 0; r < kRounds; ++r) {
        bareRuns.push_back(measure(makeBare));
        heldRuns.push_back(measure(makeHeld));
        sqlRuns.push_back(measure(makeSql));
    }
    std::printf("%d rows, %d jumps, median of %d rounds\n", kRows, kJumps, kRounds);
    report("bare QTableView", bareRuns);
    report("kit table, held list", heldRuns);
    report("kit table, SQLite", sqlRuns);

    // The member pointer chooses which figure to collect, so one helper serves the opening time,
    // the jump sum and the slowest jump.
    auto med = [](const std::vector<Figures>& runs, double Figures::*field, double scale = 1) {
        std::vector<double> v;
        for (const Figures& f : runs) v.push_back(f.*field * scale);
        return median(v);
    };
    const double bareOpen = med(bareRuns, &Figures::open);
    // Sums can be compared directly because every run makes the same number of jumps; the ratio
    // equals that of the means.
    const double bareJump = med(bareRuns, &Figures::jumpTotal);
    std::printf("ratio open_held: %.2f\n", med(heldRuns, &Figures::open) / bareOpen);
    std::printf("ratio open_sql: %.2f\n", med(sqlRuns, &Figures::open) / bareOpen);
    std::printf("ratio jump: %.2f\n", med(heldRuns, &Figures::jumpTotal) / bareJump);
    std::printf("ratio jump_sql: %.2f\n", med(sqlRuns, &Figures::jumpTotal) / bareJump);
    // The limits apply to medians over the rounds, for the slowest jump as well, so a single slow
    // round does not decide the outcome. The result is only printed, and the exit code is 0 either
    // way.
    const bool met = med(heldRuns, &Figures::open) <= 100 && med(sqlRuns, &Figures::open) <= 100 &&
                     med(heldRuns, &Figures::jumpMax) <= 16 && med(sqlRuns, &Figures::jumpMax) <= 16;
    std::printf("targets (open <= 100 ms, jump <= 16 ms): %s\n", met ? "met" : "MISSED");
    // Closed before main returns, so the file is no longer open when the temporary folder removes
    // itself.
    db.close();
    return 0;
}
