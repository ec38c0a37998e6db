#pragma once

#include "core/excel/items_import_sink.h"
#include "data/model/categories_model.h"
#include "data/model/items_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>

#include <memory>

class QObject;

// Where the items list's Excel export reads and its import writes.
class ItemsExcelStore {
public:
    virtual ~ItemsExcelStore() = default;

    // The online system's dialogs and lists.
    virtual bool online() const = 0;
    // The export needs a branch the installation has not chosen: it is
    // refused before anything is asked.
    virtual bool exportBranchUnchosen() const = 0;
    // The categories the export offers (the local file's every category,
    // the server's of the installation's branch). A read that failed is
    // refused or unreachable with the words the export shows; an answer the
    // server did not accept is empty with what it listed.
    virtual void exportCategories(StoreReply<QList<CategoriesModel>> reply) = 0;
    // The categories of a branch the import dialog offers; the local file
    // has one shop and lists every category. Anything but done counts as none.
    virtual void branchCategories(const QString& branchId, StoreReply<QList<CategoriesModel>> reply) = 0;
    // The items an export writes from; a failed read as for the categories.
    virtual void exportItems(StoreReply<QList<ItemsModel>> reply) = 0;
    // Where an import writes, into categoryId (and branchId on the server);
    // replies go to receiver.
    virtual std::unique_ptr<ItemsImportSink> importSink(const QString& branchId, const QString& categoryId,
                                                        QObject* receiver) = 0;
};
