#include "controller/local_controller/sales/local_sales_invoice_add_controller.h"

#include "core/class/crud_outcome.h"
#include "core/services/my_services.h"
#include "core/services/report_read/report_read.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/items/local_items_records.h"

#include <QVariant>
#include <QVariantList>

#include <exception>
#include <memory>

namespace {

qint64 browserItemKey(const ItemsModel& m) { return m.itemsId.value_or(QString()).toLongLong(); }

using BrowserPage = SqlPagedRows<ItemsModel>::FirstPage;

}  // namespace

LocalSalesInvoiceAddControllerImp::LocalSalesInvoiceAddControllerImp(QObject* parent)
    : PosItemBrowser(parent), m_data(MyServices::instance()) {}

LocalSalesInvoiceAddControllerImp::~LocalSalesInvoiceAddControllerImp() = default;

void LocalSalesInvoiceAddControllerImp::onInit() {
    getCategories();
    showAllItems();
}

void LocalSalesInvoiceAddControllerImp::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        const QVariantMap reply = m_data.getCategories();
        setStatus(StatusRequest::success);
        if (CrudOutcome::succeeded(reply)) {
            for (const QVariant& row : reply.value(QStringLiteral("categories")).toList()) m_categories.append(row.toMap());
        } else {
            setStatus(StatusRequest::failure);
        }
    } catch (const std::exception&) {
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

bool LocalSalesInvoiceAddControllerImp::showRows(const SqlRowsQuery& query) {
    SqlPagedRows<ItemsModel> fresh;
    fresh.setQuery(SqliteService::db(), query, &LocalItemsRecords::readRow, &browserItemKey);
    fresh.size();
    if (!fresh.lastError().isEmpty()) {
        SqlRunner::console(QStringLiteral("❌ point of sale items: ") + fresh.lastError());
        return false;
    }
    m_rows = std::move(fresh);
    return true;
}

void LocalSalesInvoiceAddControllerImp::showAllItems() {
    m_categoryIndex.reset();
    m_categoryId.reset();
    if (!searchQuery().isEmpty()) {
        // The typed text applies to every item: searched as typing is.
        searchNow();
        Q_EMIT changed();
        return;
    }
    dropSearch();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    showEveryItem();
}

void LocalSalesInvoiceAddControllerImp::showEveryItem() {
    // A count and the first page, no pass over the names.
    try {
        if (showRows(m_items.listRows(QString(), std::nullopt, LocalItemsData::Searched::NamesAndBarcode))) {
            m_shownSearch.clear();
            setStatus(StatusRequest::success);
        } else {
            // The read failed: the cashier keeps the items shown before.
            setStatus(StatusRequest::failure);
        }
    } catch (const SqlRunner::Error&) {
        setStatus(StatusRequest::failure);
    } catch (const std::exception&) {
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

void LocalSalesInvoiceAddControllerImp::changeCategories(int index, const QString& categoryId) {
    m_categoryIndex = index;
    m_categoryId = categoryId;
    getItems(categoryId);
    Q_EMIT changed();
}

void LocalSalesInvoiceAddControllerImp::getItems(const QString& categoryId) {
    dropSearch();
    m_shownSearch.clear();
    m_rows.clear();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    bool ok = false;
    categoryId.toLongLong(&ok);
    if (!ok) {
        setStatus(StatusRequest::serverFailure);
        Q_EMIT changed();
        return;
    }
    try {
        setStatus(showRows(m_items.listRows(QString(), categoryId, LocalItemsData::Searched::NamesAndBarcode))
                      ? StatusRequest::success
                      : StatusRequest::failure);
    } catch (const std::exception&) {
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

std::optional<ItemsModel> LocalSalesInvoiceAddControllerImp::itemWithBarcode(const QString& code) {
    const QString wanted = code.trimmed();
    // A run of blanks would otherwise pick the first item without a barcode.
    if (wanted.isEmpty()) return std::nullopt;
    try {
        return m_items.itemWithBarcode(wanted);
    } catch (const std::exception& e) {
        SqlRunner::console(QStringLiteral("❌ point of sale barcode: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

void LocalSalesInvoiceAddControllerImp::runSearch(const QString& text, quint64 token) {
    if (text.isEmpty()) {
        showEveryItem();
        return;
    }
    SqlRowsQuery query;
    try {
        query = m_items.listRows(text, std::nullopt, LocalItemsData::Searched::NamesAndBarcode);
    } catch (const std::exception& e) {
        SqlRunner::console(QStringLiteral("❌ point of sale items: ") + QString::fromUtf8(e.what()));
    }
    // The search passes over every name and barcode: its count and first
    // page are read on a worker, the rows past them a page at a time as the
    // grid scrolls to them.
    auto page = std::make_shared<BrowserPage>();
    ReportRead::run(
        this,
        [query, page, gate = searchGate(), text](QSqlDatabase& db) {
            if (gate) gate(text);
            if (query.from.isEmpty()) throw SqlRunner::Error(QStringLiteral("the search was not built"));
            SqlPagedRows<ItemsModel> rows;
            rows.setQuery(db, query, &LocalItemsRecords::readRow, &browserItemKey);
            *page = rows.readFirstPage();
            if (!rows.lastError().isEmpty()) throw SqlRunner::Error(rows.lastError());
            return QVariant();
        },
        [this, token, query, page, text](const ReportRead::Result& read) {
            if (!isNewestSearch(token)) return;
            if (read.ok()) {
                m_rows.setQuery(SqliteService::db(), query, &LocalItemsRecords::readRow, &browserItemKey);
                m_rows.takeFirstPage(std::move(*page));
                m_shownSearch = text;
                setStatus(StatusRequest::success);
            } else {
                // The items shown before stay.
                SqlRunner::console(QStringLiteral("❌ point of sale items: ") + read.error);
                setStatus(StatusRequest::failure);
            }
            Q_EMIT changed();
        });
}
