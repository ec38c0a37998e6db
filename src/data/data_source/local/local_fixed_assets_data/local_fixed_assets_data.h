#pragma once

#include "data/model/fixed_asset_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <stdexcept>

// Why an asset operation was refused; message() is the text the forms show
// as it is.
class FixedAssetError : public std::runtime_error {
public:
    explicit FixedAssetError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
    QString displayText() const { return message(); }
};

// The local table "fixed_assets". Plain values back; failures throw
// FixedAssetError (a refusal) or SqlRunner::Error (SQLite's own). It posts
// nothing and moves no money (LocalFixedAssetSaving joins those to a write).
class LocalFixedAssetsData {
public:
    // Every row, "asset_number DESC".
    QList<QVariantMap> getData() const;
    // The same rows read straight into records (the register's load): no map
    // per row. Throws JsonRead::RecordReadError on a value fromJson refuses.
    QList<FixedAssetModel> getRecords() const;
    // status "active" and is_active 1, by number.
    QList<QVariantMap> getActiveAssets() const;
    // "FA-2026-001" for an empty table; else the newest row's middle part and
    // its serial + 1 (3 digits at least), moving on past numbers already taken.
    QString generateAssetNumber() const;
    // The new id. Refuses a taken number ("رقم الأصل موجود مسبقاً").
    qint64 addData(QVariantMap row) const;
    // Rows changed. Refuses another asset's number; recomputes the book value
    // when a cost is given; stamps updated_at.
    int editData(QVariantMap row) const;
    void disposeAsset(qint64 id, const QString& disposalDate, const QString& disposalType, double amount) const;

    static QString takenNumberMessage();
};
