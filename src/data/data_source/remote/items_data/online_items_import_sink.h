#pragma once

#include "core/excel/items_import_sink.h"
#include "data/data_source/remote/items_data/online_items_data.h"

#include <QObject>
#include <QPointer>

// Writes an items import to the company server: one form POST to the item
// add endpoint per item, without an image, into the branch and category
// chosen in the import dialog. The server keeps what it accepted; nothing
// can be taken back, so a failed item is only counted as skipped.
class OnlineItemsImportSink : public ItemsImportSink {
public:
    OnlineItemsImportSink(Crud* crud, QObject* receiver, QString branchId, QString categoryId);

    void begin() override {}
    void addItem(const ItemsExcelItemRow& item, const QList<const ItemsExcelUnitRow*>& units, Written done) override;
    void finish() override {}
    void abandon() override {}

    // The form fields of one item.
    QVariantMap fieldsFor(const ItemsExcelItemRow& item, const QList<const ItemsExcelUnitRow*>& units) const;
    // The "units" text: every row as read, prices with their decimal point
    // (Qt's JSON writer would print 12.0 as 12) and whole quantities.
    static QString unitsJson(const QList<const ItemsExcelUnitRow*>& units);

private:
    OnlineItemsData m_data;
    QPointer<QObject> m_receiver;
    QString m_branchId;
    QString m_categoryId;
};
