#pragma once

#include "core/excel/items_import_sink.h"

#include <memory>

class UnitOfWork;

// Writes an items import into the local database as one transaction (a
// UnitOfWork). A refused item is undone alone, with its units; a failure of
// the whole import or a program closed half-way keeps nothing, so a retry
// never doubles items. It writes the rows LocalItemsData::addData writes,
// through statements prepared once for the whole import, and refuses an item
// whose barcode an item of the database already carries.
//
// Items are written in groups, each group a savepoint: when an item is
// refused, the group is rolled back to its start and its earlier items are
// written again, which undoes exactly that one item. A savepoint per item
// gives the same outcome but copies every page it touches into SQLite's
// statement journal: with a shop's hundred thousand items that was gigabytes
// of writes and eight times the time of the inserts themselves.
class LocalItemsImportSink : public ItemsImportSink {
public:
    explicit LocalItemsImportSink(QString categoryId);
    ~LocalItemsImportSink() override;

    void begin() override;
    void addItem(const ItemsExcelItemRow& item, const QList<const ItemsExcelUnitRow*>& units, Written done) override;
    void finish() override;
    void abandon() override;
    // Kept only when it names an existing file inside the images folder, so
    // a workbook cannot point item records at arbitrary files.
    QString keptImage(const QString& image, QString* reason) const override;
    // Stock starts at 0: the quantities are kept by the documents that move it.
    bool keepsQuantities() const override { return false; }

private:
    struct GroupItem {
        ItemsExcelItemRow item;
        QList<ItemsExcelUnitRow> units;
    };
    static constexpr int kGroupSize = 256;

    // The item's rows without any savepoint; the database's refusal, or empty.
    QString writeRows(const ItemsExcelItemRow& item, const QList<const ItemsExcelUnitRow*>& units);
    void closeGroup();

    QString m_categoryId;
    QString m_imagesDir;
    struct Statements;
    std::unique_ptr<UnitOfWork> m_work;
    std::unique_ptr<Statements> m_sql;
    QList<GroupItem> m_group;  // the items of the open group, to write again
    bool m_groupOpen = false;
    QString m_broken;  // set when a group could not be rebuilt: nothing may be kept
};
