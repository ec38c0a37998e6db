#include "controller/local_controller/sales/local_sales_invoice_add_controller.h"

#include "controller/local_controller/sales/pos_item_catalogue.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QStringMatcher>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <exception>

namespace {

constexpr QChar kBrowserKeyEnd = PosItemCatalogue::kKeyEnd;

}  // namespace

LocalSalesInvoiceAddControllerImp::LocalSalesInvoiceAddControllerImp(QObject* parent)
    : Controller(parent), m_data(MyServices::instance()) {}

LocalSalesInvoiceAddControllerImp::~LocalSalesInvoiceAddControllerImp() = default;

void LocalSalesInvoiceAddControllerImp::onInit() {
    getCategories();
    showAllItems();
}

int LocalSalesInvoiceAddControllerImp::filteredCount() const {
    return m_showingCategory ? int(m_categoryItems.size()) : int(m_shown.size());
}

const ItemsModel& LocalSalesInvoiceAddControllerImp::filteredAt(int position) const {
    return m_showingCategory ? m_categoryItems.at(position) : m_allItems.at(m_shown.at(position));
}

QList<ItemsModel> LocalSalesInvoiceAddControllerImp::filteredItems() const {
    if (m_showingCategory) return m_categoryItems;
    QList<ItemsModel> out;
    out.reserve(m_shown.size());
    for (int p : m_shown) out.append(m_allItems.at(p));
    return out;
}

void LocalSalesInvoiceAddControllerImp::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        const QVariantMap reply = m_data.getCategories();
        setStatus(StatusRequest::success);
        if (reply.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
            for (const QVariant& row : reply.value(QStringLiteral("categories")).toList()) m_categories.append(row.toMap());
        } else {
            setStatus(StatusRequest::failure);
        }
    } catch (const std::exception&) {
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

void LocalSalesInvoiceAddControllerImp::showAllItems() {
    m_categoryIndex.reset();
    m_categoryId.reset();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        // The catalogue kept since the last opening, unless items or
        // categories changed since.
        PosItemCatalogue::Snapshot catalogue = PosItemCatalogue::current(SqliteService::db());
        setStatus(StatusRequest::success);
        m_allItems = std::move(catalogue.items);
        m_keys = std::move(catalogue.keys);
        m_keyStarts = std::move(catalogue.keyStarts);
        filterData();
    } catch (const SqlRunner::Error&) {
        // The read failed: the cashier keeps the items loaded before.
        setStatus(StatusRequest::failure);
    } catch (const std::exception&) {
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

bool LocalSalesInvoiceAddControllerImp::matchesOneByOne(const ItemsModel& item, const QString& lowered) const {
    return item.itemsNameAr.value_or(QString()).toLower().contains(lowered) ||
           item.itemsNameEn.value_or(QString()).toLower().contains(lowered) ||
           item.itemsBarcode.value_or(QString()).toLower().contains(lowered);
}

void LocalSalesInvoiceAddControllerImp::filterData() {
    m_showingCategory = false;
    m_categoryItems.clear();
    m_shown.clear();
    const int count = int(m_allItems.size());
    if (m_searchQuery.isEmpty()) {
        m_shown.reserve(count);
        for (int i = 0; i < count; ++i) m_shown.append(i);
        return;
    }
    const QString q = m_searchQuery.toLower();
    if (q.contains(kBrowserKeyEnd)) {
        // The joined keys would let such a text match across two fields.
        for (int i = 0; i < count; ++i)
            if (matchesOneByOne(m_allItems.at(i), q)) m_shown.append(i);
        return;
    }
    const QStringMatcher matcher(q, Qt::CaseSensitive);
    qsizetype from = 0;
    auto item = m_keyStarts.cbegin();
    while (true) {
        const qsizetype at = matcher.indexIn(m_keys, from);
        if (at < 0) break;
        // The item whose fields hold the match; the search goes on after them.
        item = std::upper_bound(item, m_keyStarts.cend(), at) - 1;
        m_shown.append(int(item - m_keyStarts.cbegin()));
        from = *(item + 1);
        ++item;
        if (from >= m_keys.size()) break;
    }
}

void LocalSalesInvoiceAddControllerImp::setSearchQuery(const QString& text) {
    m_searchQuery = text;
    filterData();
    Q_EMIT changed();
}

void LocalSalesInvoiceAddControllerImp::changeCategories(int index, const QString& categoryId) {
    m_categoryIndex = index;
    m_categoryId = categoryId;
    getItems(categoryId);
    Q_EMIT changed();
}

void LocalSalesInvoiceAddControllerImp::getItems(const QString& categoryId) {
    m_showingCategory = true;
    m_categoryItems.clear();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    bool ok = false;
    const qint64 id = categoryId.toLongLong(&ok);
    if (!ok) {
        setStatus(StatusRequest::serverFailure);
        Q_EMIT changed();
        return;
    }
    try {
        const QVariantMap reply = m_data.getItemsByCategory(id);
        setStatus(StatusRequest::success);
        if (reply.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            setStatus(StatusRequest::failure);
        } else {
            const QVariant data = reply.value(QStringLiteral("data"));
            if (data.typeId() == QMetaType::QVariantList) {
                for (const QVariant& row : data.toList()) m_categoryItems.append(ItemsModel::fromJson(row.toMap()));
            } else if (data.typeId() == QMetaType::QVariantMap) {
                m_categoryItems.append(ItemsModel::fromJson(data.toMap()));
            }
        }
    } catch (const std::exception&) {
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

QList<InvoiceAddonsModel> LocalSalesInvoiceAddControllerImp::convertAddonsMapToList(const AddonsSelection& selection) {
    QList<InvoiceAddonsModel> out;
    out.reserve(selection.size());
    for (const auto& [name, choice] : selection) {
        InvoiceAddonsModel addon;
        addon.addonsName = name;
        addon.addonsPrice = choice.value(QStringLiteral("price")).toDouble();
        addon.addonsQuantity = choice.value(QStringLiteral("quantity")).toDouble();
        out.append(addon);
    }
    return out;
}
