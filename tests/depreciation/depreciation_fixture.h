#pragma once

#include "core/functions/app_clock.h"
#include "fixed_assets/fixed_assets_fixture.h"
#include "data/domain/assets/local_depreciation_helper.h"

#include <QDate>

// The fixed-asset books with the depreciation switch on, and assets put in
// through their store at a chosen age, method and totals.
class DepreciationTest : public FixedAssetsTest {
public:
    struct AssetSpec {
        QString name;
        double cost = 1200;
        double salvage = 0;
        int lifeMonths = 120;
        int ageMonths = 1;  // acquired this many months before today
        QString method = QStringLiteral("straight_line");
        double rate = 0;
        double accumulated = 0;
        QString acquisition{};  // overrides the age when set
    };

protected:
    void SetUp() override {
        FixedAssetsTest::SetUp();
        prefs().setBool(QStringLiteral("journal_auto_depreciation"), true);
    }

    static QString month() { return AppClock::today().toString(QStringLiteral("yyyy-MM")); }
    static QString monthsAgo(int n) { return AppClock::today().addMonths(-n).toString(QStringLiteral("yyyy-MM")); }

    // Stored through the store, then given its totals as earlier postings would.
    static qint64 addAsset(const AssetSpec& s) {
        static int serial = 0;
        QVariantMap row = assetRow(QStringLiteral("FA-D-%1").arg(++serial, 4, 10, QLatin1Char('0')), s.name, s.cost);
        row.insert(QStringLiteral("salvage_value"), s.salvage);
        row.insert(QStringLiteral("useful_life_years"), s.lifeMonths / 12);
        row.insert(QStringLiteral("useful_life_months"), s.lifeMonths % 12);
        row.insert(QStringLiteral("depreciation_method"), s.method);
        row.insert(QStringLiteral("depreciation_rate"), s.rate);
        row.insert(QStringLiteral("acquisition_date"),
                   s.acquisition.isEmpty() ? AppClock::today().addMonths(-s.ageMonths).toString(Qt::ISODate) : s.acquisition);
        const qint64 id = LocalFixedAssetsData().addData(row);
        run(QStringLiteral("UPDATE fixed_assets SET accumulated_depreciation = ?, net_book_value = ? WHERE id = ?"),
            {s.accumulated, s.cost - s.accumulated, id});
        return id;
    }
    static QList<FixedAssetModel> activeAssets() {
        QList<FixedAssetModel> out;
        for (const QVariantMap& r : LocalFixedAssetsData().getActiveAssets()) out.append(FixedAssetModel::fromJson(r));
        return out;
    }
    // A posted row of another run, written straight by SQL.
    static void postedRow(qint64 assetId, const QString& period, double amount = 10) {
        run(QStringLiteral("INSERT INTO depreciation_entries (fixed_asset_id, period_date, depreciation_amount, "
                           "accumulated_depreciation, net_book_value, is_posted) VALUES (?, ?, ?, ?, 0, 1)"),
            {assetId, period, amount, amount});
    }
    static int rows(const QString& sql, const QVariantList& values = {}) { return scalar(sql, values).toInt(); }
    // A trigger that refuses the journal lines of one asset (by the name in
    // their text). One of the file itself, not a TEMP one of this
    // connection, so the posting's worker connection meets it too;
    // dropRefusal() ends it.
    static void refuseLinesOf(const QString& assetName) {
        run(QStringLiteral("CREATE TRIGGER refuse_lines BEFORE INSERT ON journal_entry_lines WHEN "
                           "instr(NEW.description, '%1') > 0 BEGIN SELECT RAISE(ABORT, 'lines refused'); END")
                .arg(assetName));
    }
    static void dropRefusal() { run(QStringLiteral("DROP TRIGGER refuse_lines")); }
};
