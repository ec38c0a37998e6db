#pragma once

// The rows the shop benchmarks generate: a catalogue of items with their
// units and stock, saved sales invoices, a journal of four-line entries.
// Header-only like bench_support.h: every .cpp in this folder is a program.
// Callers hold the transaction, so one fill can join others in one commit.

#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/app_paths.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/domain/stock/local_stock_functions.h"

#include "bench_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <array>
#include <cstdio>
#include <functional>

namespace BenchFill {

// Runs a prepared statement; a failure names the statement on stderr, since
// a fill that stops half-way leaves nothing else to tell why.
inline bool run(QSqlQuery& q) {
    if (q.exec()) return true;
    std::fprintf(stderr, "fill failed: %s in %s\n", qPrintable(q.lastError().text()), qPrintable(q.lastQuery()));
    return false;
}

// "WITH RECURSIVE n(i) ..." counting 1..count: the head of an INSERT ...
// SELECT that generates count rows in one statement.
inline QString countTo(qint64 count) {
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count);
}

// Runs the statements in one transaction (a generated file in bulk); a
// failure rolls back and says why on stderr.
inline bool runBulk(QSqlDatabase db, const QStringList& statements) {
    if (!db.transaction()) return false;
    for (const QString& sql : statements) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            std::fprintf(stderr, "fill failed: %s\n", qPrintable(q.lastError().text()));
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

// The scale file "<name>_<rows>" of its own folder under `folder`, opened
// as the program's database and made by fill(db, rows) on first use (a file kept
// there by an earlier run is opened as it is).
inline bool openScaleFile(const QString& folder, const QString& name, qint64 rows,
                          const std::function<bool(QSqlDatabase, qint64)>& fill) {
    SqliteService::close();
    const QString data = QDir(folder).filePath(QStringLiteral("%1_%2").arg(name).arg(rows));
    QDir().mkpath(data + QStringLiteral("/NavoDB"));
    qputenv("LOCALAPPDATA", data.toUtf8());
    const bool existed = QFileInfo::exists(SqliteService::databasePath());
    std::printf("%s the file of %lld rows...\n", existed ? "opening" : "making", qlonglong(rows));
    std::fflush(stdout);
    QuietStdout quiet;
    QElapsedTimer t;
    t.start();
    const bool ok = SqliteService::db().isOpen() && (existed || fill(SqliteService::db(), rows));
    if (!existed) std::fprintf(stderr, "made in %.1f s\n", double(t.elapsed()) / 1000);
    return ok;
}

inline qint64 accountId(const QSqlDatabase& db, const QString& code) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id FROM accounts WHERE code = ?"));
    q.addBindValue(code);
    q.exec();
    return q.next() ? q.value(0).toLongLong() : 0;
}

// "--db FILE": a copy of FILE where the program opens its database, so the
// file itself is never touched.
inline bool openCopyOf(const QString& file) {
    QDir().mkpath(AppPaths::navoDbDir());
    return QFile::copy(file, SqliteService::databasePath()) && SqliteService::db().isOpen();
}

// The database a run measures: a copy of the given file, else a new one
// filled by fill().
inline bool openOrFill(const QString& given, const std::function<bool()>& fill) {
    if (!given.isEmpty()) return openCopyOf(given);
    return SqliteService::db().isOpen() && fill();
}

// A cashier's session of the till's benchmarks: the services with the given
// dialogs, user 7 signed in as an administrator, Arabic, then the database
// as openOrFill gives it.
inline bool openShopAsAdmin(const QString& given, DialogPresenter* dialogs, const std::function<bool()>& fill) {
    Services::put<MyServices>((new MyServices)->init(), true);
    Services::put<DialogPresenter>(dialogs, true);
    Preferences& p = MyServices::instance()->sharedPreferences();
    p.setString(QStringLiteral("id"), QStringLiteral("7"));
    p.setString(QStringLiteral("userType"), QStringLiteral("admin"));
    p.setString(QStringLiteral("lang"), QStringLiteral("ar"));
    MyTranslation::setCurrentLanguage(QStringLiteral("ar"));
    return openOrFill(given, fill);
}

inline bool addCompany(const QSqlDatabase& db, const QString& address, const QString& taxNumber) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, "
                             "email, gmail_email, logo) VALUES ('شركة', 'Co', ?, '', '', ?, '', '', '')"));
    q.addBindValue(address);
    q.addBindValue(taxNumber);
    return run(q);
}

inline bool addDefaultCashBox(const QSqlDatabase& db, double balance) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO treasuries (name_ar, name_en, current_balance, account_id, is_active, "
                             "is_default) VALUES ('الرئيسية', 'Main', ?, (SELECT id FROM accounts WHERE code = '1111'), 1, 1)"));
    q.addBindValue(balance);
    return run(q);
}

struct Unit {
    const char* ar;
    const char* en;
};

// Items 1..count in category 1, named "<nameAr> i" / "<nameEn> i", barcode
// <barcodePrefix> and i in eight digits; each unit u priced priceStep×(u+1)
// with its stock row; optionally one add-on per item.
struct Catalogue {
    int count;
    QString nameAr;
    QString nameEn;
    QString barcodePrefix;
    QList<Unit> units;
    double priceStep;
    int quantity;
    bool withAddon = false;
};

// The point of sale's shop: 100,000 dates in pieces, packs and cartons at
// 2.50, 5 and 7.50, a million of each in stock.
inline Catalogue shopCatalogue(bool withAddon) {
    return {100000, QStringLiteral("تمر"), QStringLiteral("Dates"), QStringLiteral("628"),
            {{"حبة", "Piece"}, {"علبة", "Pack"}, {"كرتون", "Carton"}}, 2.5, 1000000, withAddon};
}

inline QString barcodeOf(const Catalogue& c, int item) {
    return c.barcodePrefix + QStringLiteral("%1").arg(item, 8, 10, QLatin1Char('0'));
}

// Items `from` to c.count (all of them by default): a catalogue grown in steps.
inline bool fillCatalogue(const QSqlDatabase& db, const Catalogue& c, int from = 1) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO categories (id, name_ar, name_en) VALUES (1, 'عام', 'General')"));
    if (!run(q)) return false;
    QSqlQuery item(db), unit(db), stock(db), addon(db);
    item.prepare(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                "categories_id, barcode) VALUES (?, ?, ?, '', '', '', 1, ?)"));
    unit.prepare(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
                                "VALUES (?, ?, ?, ?, ?)"));
    stock.prepare(QStringLiteral("INSERT INTO stock (items_id, unit_name, quantity, last_updated) VALUES (?, ?, ?, ?)"));
    addon.prepare(QStringLiteral("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price) "
                                 "VALUES (?, 'سكر', 'Sugar', 1)"));
    const QString now = LocalStockFunctions::nowText();
    for (int i = from; i <= c.count; ++i) {
        item.addBindValue(i);
        item.addBindValue(c.nameAr + QLatin1Char(' ') + QString::number(i));
        item.addBindValue(c.nameEn + QLatin1Char(' ') + QString::number(i));
        item.addBindValue(barcodeOf(c, i));
        if (!run(item)) return false;
        for (int u = 0; u < c.units.size(); ++u) {
            unit.addBindValue(i);
            unit.addBindValue(QString::fromUtf8(c.units.at(u).ar));
            unit.addBindValue(QString::fromLatin1(c.units.at(u).en));
            unit.addBindValue(c.priceStep * (u + 1));
            unit.addBindValue(c.quantity);
            if (!run(unit)) return false;
            stock.addBindValue(i);
            stock.addBindValue(QString::fromUtf8(c.units.at(u).ar));
            stock.addBindValue(c.quantity);
            stock.addBindValue(now);
            if (!run(stock)) return false;
        }
        if (c.withAddon) {
            addon.addBindValue(i);
            if (!run(addon)) return false;
        }
    }
    return true;
}

// The items screens' catalogue: 50 categories and 100,000 items spread over
// them, each with three units (0, 5 and 10) and the add-on "تغليف" at 1.50;
// no stock rows.
inline bool fillShelvedItems(const QSqlDatabase& db) {
    constexpr int kShelfCategories = 50;
    constexpr int kShelfItems = 100000;
    QSqlQuery cat(db), item(db), unit(db), addon(db);
    cat.prepare(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES (?, ?)"));
    for (int c = 1; c <= kShelfCategories; ++c) {
        cat.addBindValue(QStringLiteral("فئة %1").arg(c));
        cat.addBindValue(QStringLiteral("Category %1").arg(c));
        if (!run(cat)) return false;
    }
    item.prepare(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                "categories_id, barcode) VALUES (?, ?, ?, '', '', '', ?, ?)"));
    unit.prepare(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) VALUES (?, ?, ?, ?)"));
    addon.prepare(QStringLiteral("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price) "
                                 "VALUES (?, ?, ?, ?)"));
    static const char* unitsAr[] = {"حبة", "علبة", "كرتون"};
    static const char* unitsEn[] = {"Piece", "Pack", "Box"};
    for (int i = 1; i <= kShelfItems; ++i) {
        item.addBindValue(i);
        item.addBindValue(QStringLiteral("تمر %1").arg(i));
        item.addBindValue(QStringLiteral("Dates %1").arg(i));
        item.addBindValue(1 + i % kShelfCategories);
        item.addBindValue(QStringLiteral("62800%1").arg(i, 8, 10, QLatin1Char('0')));
        if (!run(item)) return false;
        for (int u = 0; u < 3; ++u) {
            unit.addBindValue(i);
            unit.addBindValue(QString::fromUtf8(unitsAr[u]));
            unit.addBindValue(QString::fromLatin1(unitsEn[u]));
            unit.addBindValue(5.0 * u);
            if (!run(unit)) return false;
        }
        addon.addBindValue(i);
        addon.addBindValue(QStringLiteral("تغليف"));
        addon.addBindValue(QStringLiteral("Wrap"));
        addon.addBindValue(1.5);
        if (!run(addon)) return false;
    }
    return true;
}

// Cash invoices 1..count of 50 with linesPerInvoice lines of 10 each, their
// items spread over the catalogue and their units taken in turn.
inline bool fillSalesInvoices(const QSqlDatabase& db, const Catalogue& c, int count, int linesPerInvoice,
                              bool journalPosted) {
    QSqlQuery invoice(db), line(db);
    invoice.prepare(QStringLiteral("INSERT INTO sales_invoices (id, total_amount, tax_amount, discount_amount, "
                                   "final_amount, selected_payment_method, selected_network_or_cash_payment, "
                                   "created_at, journal_posted) VALUES (?, 50, 0, 0, 50, 'cash', 'cash_payment', ?, ?)"));
    line.prepare(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, "
                                "unit_price, total_price, unit) VALUES (?, ?, 'x', 1, 10, 10, ?)"));
    const QString now = LocalStockFunctions::nowText();
    for (int n = 1; n <= count; ++n) {
        invoice.addBindValue(n);
        invoice.addBindValue(now);
        invoice.addBindValue(journalPosted ? 1 : 0);
        if (!run(invoice)) return false;
        for (int l = 0; l < linesPerInvoice; ++l) {
            line.addBindValue(n);
            line.addBindValue(QString::number(1 + (qint64(n) * 7919 + l) % c.count));
            line.addBindValue(QString::fromUtf8(c.units.at(l % c.units.size()).ar));
            if (!run(line)) return false;
        }
    }
    return true;
}

// Posted entries JE-000001 on, dated over 2024, each of four lines on the
// accounts with the given codes.
struct Journal {
    int lines;
    QString referenceType;
    QString description;  // "%1" takes the entry's number
    double total;
    int createdBy;
    std::array<const char*, 4> accountCodes;
    std::array<double, 4> debit;
    std::array<double, 4> credit;
};

inline bool fillJournal(const QSqlDatabase& db, const Journal& j) {
    std::array<qint64, 4> accounts{};
    for (int l = 0; l < 4; ++l) accounts[l] = accountId(db, QString::fromLatin1(j.accountCodes[l]));
    QSqlQuery header(db), line(db);
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "reference_id, total_debit, total_credit, is_posted, created_by) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                "description, line_number) VALUES (?, ?, ?, ?, 'line', ?)"));
    for (int e = 1; e <= j.lines / 4; ++e) {
        header.bindValue(0, QStringLiteral("JE-%1").arg(e, 6, 10, QLatin1Char('0')));
        header.bindValue(1, QStringLiteral("2024-%1-%2").arg(1 + e % 12, 2, 10, QLatin1Char('0')).arg(1 + e % 28, 2, 10, QLatin1Char('0')));
        header.bindValue(2, j.description.arg(e));
        header.bindValue(3, j.referenceType);
        header.bindValue(4, e);
        header.bindValue(5, j.total);
        header.bindValue(6, j.total);
        header.bindValue(7, j.createdBy);
        if (!run(header)) return false;
        const qint64 id = header.lastInsertId().toLongLong();
        for (int l = 0; l < 4; ++l) {
            line.bindValue(0, id);
            line.bindValue(1, accounts[l]);
            line.bindValue(2, j.debit[l]);
            line.bindValue(3, j.credit[l]);
            line.bindValue(4, l + 1);
            if (!run(line)) return false;
        }
    }
    return true;
}

}  // namespace BenchFill
