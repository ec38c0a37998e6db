#include "core/services/sqlite_service.h"
#include "data/data_source/local/items/local_items_data.h"
#include "bench_support.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QFile>
#include <QDir>
#include <malloc.h>
#include <sys/resource.h>
#include <cstdio>
static double cpuMs() { rusage r; getrusage(RUSAGE_SELF, &r); return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3; }
static double sysMs() { rusage r; getrusage(RUSAGE_SELF, &r); return r.ru_stime.tv_sec * 1e3 + r.ru_stime.tv_usec / 1e3; }
static long minflt() { rusage r; getrusage(RUSAGE_SELF, &r); return r.ru_minflt; }
static long rssKb() { QFile f("/proc/self/status"); f.open(QIODevice::ReadOnly); for (auto l : f.readAll().split('\n')) if (l.startsWith("VmRSS")) return l.mid(6).trimmed().split(' ').first().toLong(); return 0; }
constexpr int kItems = 100000;
bool fill() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery cat(db);
    cat.prepare(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES (?, ?)"));
    for (int c = 1; c <= 50; ++c) { cat.addBindValue(QStringLiteral("فئة %1").arg(c)); cat.addBindValue(QStringLiteral("Category %1").arg(c)); cat.exec(); }
    QSqlQuery item(db), unit(db), addon(db);
    item.prepare(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, categories_id, barcode) VALUES (?, ?, ?, '', '', '', ?, ?)"));
    unit.prepare(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) VALUES (?, ?, ?, ?)"));
    addon.prepare(QStringLiteral("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price) VALUES (?, ?, ?, ?)"));
    static const char* unitsAr[] = {"حبة", "علبة", "كرتون"};
    static const char* unitsEn[] = {"Piece", "Pack", "Box"};
    for (int i = 1; i <= kItems; ++i) { item.addBindValue(i); item.addBindValue(QStringLiteral("تمر %1").arg(i)); item.addBindValue(QStringLiteral("Dates %1").arg(i)); item.addBindValue(1 + i % 50); item.addBindValue(QStringLiteral("62800%1").arg(i, 8, 10, QLatin1Char('0'))); item.exec(); }
    for (int u = 0; u < 3; ++u) for (int i = 1; i <= kItems; ++i) { unit.addBindValue(i); unit.addBindValue(QString::fromUtf8(unitsAr[u])); unit.addBindValue(QString::fromLatin1(unitsEn[u])); unit.addBindValue(u == 0 ? 0.0 : 5.0 * (u + 1)); unit.exec(); }
    for (int i = 1; i <= kItems; ++i) { addon.addBindValue(i); addon.addBindValue(QStringLiteral("تغليف")); addon.addBindValue(QStringLiteral("Wrap")); addon.addBindValue(1.5); addon.exec(); }
    return db.commit();
}
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qputenv("LOCALAPPDATA", "/tmp/h52probe");
    const bool fresh = !QFile::exists("/tmp/h52probe/filled");
    QDir().mkpath("/tmp/h52probe");
    { QuietStdout q; if (fresh) { fill(); QFile f("/tmp/h52probe/filled"); f.open(QIODevice::WriteOnly); } else SqliteService::db(); }
    const int loads = qEnvironmentVariableIntValue("H52_LOADS"), bares = qEnvironmentVariableIntValue("H52_BARE");
    std::printf("sizeof ItemsModel %zu ItemUnit %zu ItemAddons %zu\n", sizeof(ItemsModel), sizeof(ItemUnit), sizeof(ItemAddons));
    QList<QList<ItemsModel>> keep;
    for (int r = 0; r < loads; ++r) {
        long f0 = minflt(), r0 = rssKb(); double c0 = cpuMs(), s0 = sysMs(); QElapsedTimer t; t.start();
        QList<ItemsModel> items = LocalItemsData().getItems();
        long ms = t.elapsed();
        struct mallinfo2 mi = mallinfo2();
        std::printf("load %d: cpu %.0f sys %.0f, %ld ms, faults %ld, rss +%ld kB, heap in use %zu MB\n", r, cpuMs() - c0, sysMs() - s0, ms, minflt() - f0, rssKb() - r0, mi.uordblks >> 20);
        if (r == 0) keep.append(items);
        items = {};
        mi = mallinfo2();
        std::printf("   after free: arena %zu MB, free %zu MB, top %zu MB, hblk %zu\n", mi.arena >> 20, mi.fordblks >> 20, mi.keepcost >> 20, mi.hblks);
    }
    for (int r = 0; r < bares; ++r) {
        long f0 = minflt(); double c0 = cpuMs(); QElapsedTimer t; t.start();
        for (const char* sql : {"SELECT items.*, categories.id, categories.name_ar, categories.name_en FROM items LEFT JOIN categories ON categories.id = items.categories_id", "SELECT * FROM items_units", "SELECT * FROM items_addons"}) {
            QSqlQuery q(SqliteService::db()); q.setForwardOnly(true); q.exec(QString::fromLatin1(sql));
            const int columns = q.record().count();
            while (q.next()) for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
        }
        std::printf("bare %d: cpu %.0f %lld ms, faults %ld\n", r, cpuMs() - c0, t.elapsed(), minflt() - f0);
    }
    SqliteService::close();
}
