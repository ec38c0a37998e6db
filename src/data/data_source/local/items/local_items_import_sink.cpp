/*
 * Writes imported items and their units inside one unit of work: begin() opens it and prepares the
 * statements, addItem() runs once per item, and finish() commits or throws. Items are written in
 * groups under a savepoint, so one refused item can be undone without losing the rest. When a
 * group cannot be restored, the error stays in m_broken, later items are refused with it and
 * finish() abandons the whole import.
 */
#include "data/data_source/local/items/local_items_import_sink.h"

#include "core/excel/items_excel_texts.h"
#include "core/services/image_service.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The item columns are NOT NULL; an empty cell reads as a null text, which
// Qt would bind as NULL.
QString importedText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

LocalItemsImportSink::LocalItemsImportSink(QString categoryId) : m_categoryId(std::move(categoryId)) {
    const QString dir = ImageService::imagesDir();
    const QFileInfo info(dir);
    // Stored with links resolved, to compare with the resolved paths in keptImage(). It is empty
    // when the folder does not exist, and then no image is kept.
    m_imagesDir = info.exists() ? info.canonicalFilePath() : QString();
}

// Held in one object so that all the statements can be destroyed together before the transaction
// ends.
struct LocalItemsImportSink::Statements {
    explicit Statements(const QSqlDatabase& db)
        : item(db), unit(db), barcodeOwner(db), savepoint(db), release(db), rollbackTo(db) {}
    QSqlQuery item;
    QSqlQuery unit;
    QSqlQuery barcodeOwner;
    QSqlQuery savepoint;
    QSqlQuery release;
    QSqlQuery rollbackTo;
};

// An import that was never finished is dropped here uncommitted. After finish() both pointers are
// already null and this changes nothing.
LocalItemsImportSink::~LocalItemsImportSink() { abandon(); }

void LocalItemsImportSink::begin() {
    const QSqlDatabase db = SqliteService::db();
    m_work = std::make_unique<UnitOfWork>(db);
    if (!m_work->isOpen()) {
        // Copied first, because the message is asked of the unit that the next line destroys.
        const QString why = m_work->lastError();
        m_work.reset();
        throw ItemsImportError{why};
    }
    m_sql = std::make_unique<Statements>(db);
    const auto prepare = [this](QSqlQuery& q, const QString& sql) {
        if (q.prepare(sql)) return;
        // The text is taken before abandon(), which destroys the query that `q` refers to.
        const QString why = SqlRunner::describe(q.lastError());
        abandon();
        throw ItemsImportError{why};
    };
    prepare(m_sql->item, QStringLiteral("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, "
                                        "categories_id, barcode) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    prepare(m_sql->unit, QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) "
                                        "VALUES (?, ?, ?, ?)"));
    prepare(m_sql->barcodeOwner, QStringLiteral("SELECT name_ar FROM items WHERE barcode = ? LIMIT 1"));
    prepare(m_sql->savepoint, QStringLiteral("SAVEPOINT navo_import_group"));
    prepare(m_sql->release, QStringLiteral("RELEASE SAVEPOINT navo_import_group"));
    prepare(m_sql->rollbackTo, QStringLiteral("ROLLBACK TO SAVEPOINT navo_import_group"));
}

// Returns an empty text on success, else the database's reason. A failure may leave the item row
// and some of its units behind, so the caller has to roll back to the savepoint.
QString LocalItemsImportSink::writeRows(const ItemsExcelItemRow& item, const QList<const ItemsExcelUnitRow*>& units) {
    Statements& sql = *m_sql;
    const QVariantList values{importedText(item.nameAr),        importedText(item.nameEn),
                              importedText(item.descriptionAr), importedText(item.descriptionEn),
                              importedText(item.image),         m_categoryId,
                              importedText(item.barcode)};
    // Bound by position: the list above must keep the column order of the prepared INSERT.
    for (int i = 0; i < values.size(); ++i) sql.item.bindValue(i, values[i]);
    if (!sql.item.exec()) return SqlRunner::describe(sql.item.lastError());
    const qint64 id = sql.item.lastInsertId().toLongLong();
    if (id < 1) return QStringLiteral("no row id");
    // The local system keeps no quantity from the sheet: stock starts at 0.
    for (const ItemsExcelUnitRow* u : units) {
        sql.unit.bindValue(0, id);
        sql.unit.bindValue(1, importedText(u->unitNameAr));
        sql.unit.bindValue(2, importedText(u->unitNameEn));
        sql.unit.bindValue(3, u->unitPrice);
        if (!sql.unit.exec()) return SqlRunner::describe(sql.unit.lastError());
    }
    return QString();
}

void LocalItemsImportSink::addItem(const ItemsExcelItemRow& item, const QList<const ItemsExcelUnitRow*>& units,
                                   Written done) {
    if (!m_sql) return done({false, QStringLiteral("the import was not started")});
    if (!m_broken.isEmpty()) return done({false, m_broken});
    Statements& sql = *m_sql;
    if (!item.barcode.isEmpty()) {
        // The scanner finds an item by its barcode: a second item on it would
        // never be found, or be found in place of the first.
        sql.barcodeOwner.bindValue(0, item.barcode);
        // The look-up runs in the import's own transaction, so it also finds items added earlier
        // from the same sheet, and a barcode repeated there is refused the second time.
        if (!sql.barcodeOwner.exec()) return done({false, SqlRunner::describe(sql.barcodeOwner.lastError())});
        const bool taken = sql.barcodeOwner.next();
        const QString owner = taken ? sql.barcodeOwner.value(0).toString() : QString();
        // The owner's name is copied before this call ends the result, and the statement is then
        // free for the next item.
        sql.barcodeOwner.finish();
        if (taken)
            return done({false,
                         ItemsExcelTexts::pick("الباركود %1 لصنف موجود: %2", "barcode %1 already names the item %2")
                             .arg(item.barcode, owner),
                         QStringLiteral("barcode")});
    }
    // Opened by the first item that gets this far. A barcode refusal returns earlier and leaves
    // the group untouched.
    if (!m_groupOpen) {
        if (!sql.savepoint.exec()) return done({false, SqlRunner::describe(sql.savepoint.lastError())});
        m_groupOpen = true;
    }
    const QString refused = writeRows(item, units);
    // Say A and B are in the group and C's second unit is refused: the rollback removes the rows
    // of all three, A and B are written again, and only C is reported as refused. A and B were
    // already reported as written, so if rewriting them fails the import as a whole cannot be
    // kept, which is what m_broken records.
    if (!refused.isEmpty()) {
        // Back to the group's start (it stays open), then its earlier items again.
        if (!sql.rollbackTo.exec()) m_broken = SqlRunner::describe(sql.rollbackTo.lastError());
        for (const GroupItem& earlier : std::as_const(m_group)) {
            if (!m_broken.isEmpty()) break;
            QList<const ItemsExcelUnitRow*> earlierUnits;
            for (const ItemsExcelUnitRow& u : earlier.units) earlierUnits.append(&u);
            const QString again = writeRows(earlier.item, earlierUnits);
            if (!again.isEmpty()) m_broken = again;
        }
        return done({false, refused});
    }
    // The group holds copies, since a later call may have to write these rows again and the
    // caller's unit pointers may be gone by then.
    GroupItem kept{item, {}};
    kept.units.reserve(units.size());
    for (const ItemsExcelUnitRow* u : units) kept.units.append(*u);
    m_group.append(std::move(kept));
    if (m_group.size() >= kGroupSize) closeGroup();
    done({true, QString()});
}

// Releasing the savepoint merges the group into the transaction, after which its items can no
// longer be undone separately and their copies are dropped. The first error is the one kept in
// m_broken.
void LocalItemsImportSink::closeGroup() {
    if (m_groupOpen && m_sql && !m_sql->release.exec() && m_broken.isEmpty())
        m_broken = SqlRunner::describe(m_sql->release.lastError());
    m_groupOpen = false;
    m_group.clear();
}

void LocalItemsImportSink::finish() {
    if (!m_work) throw ItemsImportError{QStringLiteral("the import was not started")};
    // Comes before the m_broken check because the release itself can fail and set it.
    closeGroup();
    if (!m_broken.isEmpty()) {
        const QString why = m_broken;
        abandon();
        throw ItemsImportError{why};
    }
    // The statements are destroyed before the commit, so that none is still active on the
    // connection.
    m_sql.reset();
    const bool kept = m_work->commit();
    // Read before the reset that destroys the unit.
    const QString why = m_work->lastError();
    m_work.reset();
    if (!kept) throw ItemsImportError{why};
}

// Can be called at any point and more than once, as resetting a null pointer does nothing.
// Afterwards addItem() and finish() answer that the import was not started.
void LocalItemsImportSink::abandon() {
    // Statements go before the rollback, which they would otherwise hold up.
    m_group.clear();
    m_groupOpen = false;
    m_sql.reset();
    m_work.reset();
}

// Returns the text as given, not the resolved path, when the file lies under the images folder,
// and an empty text otherwise. `reason` may be null.
QString LocalItemsImportSink::keptImage(const QString& image, QString* reason) const {
    const QFileInfo info(image);
    const QString path = info.isFile() ? info.canonicalFilePath() : QString();
    // Links and ".." are resolved first, so the file's real place decides. The added slash keeps a
    // sibling folder such as "NavoImagesOld" from passing as "NavoImages".
    if (!m_imagesDir.isEmpty() && !path.isEmpty() && path.startsWith(m_imagesDir + QLatin1Char('/'))) return image;
    if (reason)
        *reason = ItemsExcelTexts::pick("الصورة ليست ملفاً في NavoImages، حُفظت فارغة: ",
                                        "image is no file in NavoImages, stored empty: ") +
                  image;
    return QString();
}
