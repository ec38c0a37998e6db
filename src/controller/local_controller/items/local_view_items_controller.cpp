/*
 * Feeds the local items table from SQL and answers what the page asks of a row: opening, editing,
 * deleting, printing labels. Loads, category choices and the reload after a delete go through
 * show(), which reads on the calling thread. Typed text goes through search(), the pause timer and
 * runSearch(), which reads on a worker and hands its first page back. Both paths fill the same
 * m_rows, so the tokens of m_searchLoad decide whether a worker's result may still be shown.
 */
#include "controller/local_controller/items/local_view_items_controller.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "core/services/report_read/report_read.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/items/local_items_records.h"
#include "documents/barcode/barcode_label_printer.h"

#include <QPointer>

#include <exception>
#include <memory>

LocalViewItemsControllerImp::LocalViewItemsControllerImp(QObject* parent)
    : Controller(parent), m_labels(new BarcodeLabelPrinter(this)) {
    // Single shot, and restarted by search() on each keystroke: three keys 100 ms apart run one
    // search, 250 ms after the last. The text is taken from m_pendingSearch when the timer fires,
    // so it is the latest one typed.
    m_searchPause.setSingleShot(true);
    m_searchPause.setInterval(kSearchPauseMs);
    connect(&m_searchPause, &QTimer::timeout, this, [this] { runSearch(m_pendingSearch); });
}

LocalViewItemsControllerImp::~LocalViewItemsControllerImp() = default;

void LocalViewItemsControllerImp::getData() {
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    // A search still waiting for its pause has no token yet, so supersede() in show() could not
    // hold it back; left running, the timer would narrow the full list again.
    m_searchPause.stop();
    show(QString(), false);
    // Taken from the unfiltered rows just read. Searches and category choices leave it alone, so
    // it stays the size of the catalogue.
    m_itemCount = m_rows.size();
    m_status = StatusRequest::success;
    Q_EMIT changed();
}

void LocalViewItemsControllerImp::show(const QString& text, bool byCategory) {
    m_searchLoad.supersede();
    // itemAt() hands out a pointer into m_opened, so this ends it: callers must not keep that
    // pointer across a reload or a finished search.
    m_opened.reset();
    m_shownSearch = text;
    try {
        // With byCategory false the category is left out of this one read; m_categoryId itself is
        // kept.
        m_rows.setQuery(SqliteService::db(), m_data.listRows(text, byCategory ? m_categoryId : std::nullopt),
                        &LocalItemsRecords::readRow, &LocalItemsRecords::keyOf);
        // Asking for the size makes the count run now. The paged rows report a failure through
        // lastError() instead of throwing, so it is turned into an exception here and shares the
        // catch with a failing listRows().
        m_rows.size();
        if (!m_rows.lastError().isEmpty()) throw SqlRunner::Error(m_rows.lastError());
    } catch (const std::exception& e) {
        // The list knows loading and success only: a failed read lists nothing.
        SqlRunner::console(QStringLiteral("❌ items: ") + QString::fromUtf8(e.what()));
        m_rows.clear();
    }
}

void LocalViewItemsControllerImp::runSearch(const QString& text) {
    // Taken before anything is read, so a later search or a show() outdates this one even while
    // the worker is still busy.
    const quint64 token = m_searchLoad.start();
    SqlRowsQuery query;
    try {
        // A failure here does not end the search: the query stays empty, the worker refuses it by
        // its empty `from`, and the completion clears the list as for any failed read.
        query = m_data.listRows(text, m_categoryId);
    } catch (const std::exception& e) {
        SqlRunner::console(QStringLiteral("❌ items: ") + QString::fromUtf8(e.what()));
    }
    // A search passes over every name of the catalogue: its count and first
    // page are read on a worker, and the rows past them, a page at a time,
    // as the table scrolls to them.
    auto page = std::make_shared<SqlPagedRows<ItemsModel>::FirstPage>();
    ReportRead::run(
        this,
        [query, page, gate = m_searchGate, text](QSqlDatabase& db) {
            if (gate) gate(text);
            if (query.from.isEmpty()) throw SqlRunner::Error(QStringLiteral("the search was not built"));
            // The worker pages through rows of its own on its own connection; m_rows and the main
            // connection stay with the window's thread.
            SqlPagedRows<ItemsModel> rows;
            rows.setQuery(db, query, &LocalItemsRecords::readRow, &LocalItemsRecords::keyOf);
            *page = rows.readFirstPage();
            if (!rows.lastError().isEmpty()) throw SqlRunner::Error(rows.lastError());
            return QVariant();
        },
        [this, token, query, page, text](const ReportRead::Result& read) {
            // An outdated result leaves everything untouched, the opened record and the shown text
            // included.
            if (!m_searchLoad.isNewest(token)) return;
            m_opened.reset();
            m_shownSearch = text;
            if (read.ok()) {
                // The query is set again on the main connection, since later pages are read
                // through it. The worker's page goes in after that, as it belongs to the query
                // just set.
                m_rows.setQuery(SqliteService::db(), query, &LocalItemsRecords::readRow, &LocalItemsRecords::keyOf);
                m_rows.takeFirstPage(std::move(*page));
            } else {
                // The list knows loading and success only: a failed read lists nothing.
                SqlRunner::console(QStringLiteral("❌ items: ") + read.error);
                m_rows.clear();
            }
            Q_EMIT filterChanged();
        });
}

const ItemsModel* LocalViewItemsControllerImp::itemAt(int row) const {
    if (row < 0 || row >= m_rows.size()) return nullptr;
    // The record is copied into m_opened, and the next call overwrites it: a pointer from
    // itemAt(2) shows row 5 after itemAt(5).
    m_opened = m_rows.at(row);
    try {
        // When this fails the row is still returned, though its units and add-ons may be
        // incomplete.
        LocalItemsRecords::readChildren(SqliteService::db(), *m_opened);
    } catch (const std::exception& e) {
        SqlRunner::console(QStringLiteral("❌ items: ") + QString::fromUtf8(e.what()));
    }
    return &*m_opened;
}

void LocalViewItemsControllerImp::search(const QString& text) {
    m_pendingSearch = text;
    m_searchPause.start();
}

void LocalViewItemsControllerImp::chooseCategory(const QString& value) {
    if (value.isEmpty() || value == QLatin1String("all"))
        m_categoryId.reset();
    else
        m_categoryId = value;
    filter();
}

void LocalViewItemsControllerImp::filter() {
    // Without this, text typed just before the choice would be searched right after it and replace
    // the category's rows.
    m_searchPause.stop();
    show(QString(), true);
    Q_EMIT filterChanged();
}

QList<std::pair<QString, QString>> LocalViewItemsControllerImp::categoryEntries() const {
    // The "all" entry goes in before the read, so the drop-down has it even when the categories
    // cannot be read.
    QList<std::pair<QString, QString>> out{{QStringLiteral("all"), txt("97")}};
    try {
        for (const LocalItemsData::ListedCategory& c : m_data.listedCategories())
            out.append({c.id, translateDatabase(c.nameAr, c.nameEn)});
    } catch (const std::exception& e) {
        SqlRunner::console(QStringLiteral("❌ items: ") + QString::fromUtf8(e.what()));
    }
    return out;
}

void LocalViewItemsControllerImp::goToAddItem() {
    if (!PermissionService::guard(PermissionService::canAddItems())) return;
    if (Navigator* nav = Navigator::get()) nav->to(LocalAddItemsControllerImp::kRoute);
}

void LocalViewItemsControllerImp::goToEditItem(const ItemsModel& item) {
    if (!PermissionService::guard(PermissionService::canAddItems())) return;
    if (Navigator* nav = Navigator::get()) nav->to(kEditRoute, QVariantMap{{QStringLiteral("itemsModel"), item.toJson()}});
}

void LocalViewItemsControllerImp::confirmDelete(const QString& id) {
    // The answer may come after the page has closed; the QPointer is null by then and nothing is
    // deleted.
    QPointer<LocalViewItemsControllerImp> self(this);
    DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"),
                             [self, id](bool yes) {
                                 if (yes && self && self->deleteItem(id))
                                     CustomDefaultDialogs::success(txt("24"), txt("25"));
                             },
                             QStringLiteral("deleteItem"));
}

bool LocalViewItemsControllerImp::deleteItem(const QString& id) {
    // Checked after the confirmation, at the delete itself, so a direct call is held to it too.
    // False stands for a refusal as well as for a failed delete.
    if (!PermissionService::guard(PermissionService::canDeleteItems())) return false;
    try {
        m_data.deleteData(id);
    } catch (const std::exception& e) {
        // An item on a purchase-order line stays; the reason goes to the log.
        ErrorLogService::logError(QStringLiteral("Uncaught"),
                                  QStringLiteral("item delete %1: %2").arg(id, QString::fromUtf8(e.what())), QString());
        return false;
    }
    // Every item shown again, as after a load.
    show(QString(), false);
    m_itemCount = m_rows.size();
    Q_EMIT changed();
    return true;
}

void LocalViewItemsControllerImp::printBarcodeWithOptions(const QString& barcode, const QString& nameAr,
                                                          const QString& nameEn, const QString& id) {
    // The dialog starts with the receipts' count, which it never changes.
    const int start = prefs().getInt(QStringLiteral("number_of_copies"), 1);
    Q_EMIT barcodeCopiesRequested(BarcodeLabel{barcode, nameAr, nameEn, id}, start);
}

void LocalViewItemsControllerImp::printLabels(const BarcodeLabel& label, int copies) {
    m_labels->printBarcode(label, copies);
}
