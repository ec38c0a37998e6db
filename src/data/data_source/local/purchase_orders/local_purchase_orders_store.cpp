#include "data/data_source/local/purchase_orders/local_purchase_orders_store.h"

#include "core/functions/console_print.h"
#include "core/functions/latin_digits.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"

#include <exception>

namespace {

std::optional<QString> filterText(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text;
}

std::optional<qint64> purchasesCostCenter() {
    bool ok = false;
    const qint64 id = prefs().getString(QStringLiteral("default_purchases_cost_center")).trimmed().toLongLong(&ok);
    if (!ok || id == 0) return std::nullopt;
    return id;
}

QString localFormErrorText(const std::exception& e) {
    if (const auto* po = dynamic_cast<const PurchaseOrderError*>(&e)) return po->message();
    return QString::fromUtf8(e.what());
}

QVariantMap orderMap(const PurchaseOrderDraft& d) {
    QVariantMap m;
    const QString now = LocalClock::nowText();
    if (d.asNew) {
        bool ok = false;
        const qint64 supplierId = d.supplierId.toLongLong(&ok);
        m.insert(QStringLiteral("supplier_id"), ok ? QVariant(supplierId) : QVariant());
        m.insert(QStringLiteral("supplier_name"), d.supplierName);
        m.insert(QStringLiteral("status"), QStringLiteral("draft"));
        bool idOk = false;
        const int creator = prefs().getString(QStringLiteral("id"), QStringLiteral("1")).toInt(&idOk);
        m.insert(QStringLiteral("created_by"), idOk ? creator : 1);
        m.insert(QStringLiteral("created_at"), now);
    } else {
        m.insert(QStringLiteral("id"), d.id ? QVariant(*d.id) : QVariant());
        const std::optional<qint64> supplierId = typedWholeNumber(d.supplierId);
        m.insert(QStringLiteral("supplier_id"), supplierId ? QVariant(*supplierId) : QVariant());
        m.insert(QStringLiteral("supplier_name"), d.supplierName);
        m.insert(QStringLiteral("updated_at"), now);
    }
    m.insert(QStringLiteral("order_date"), d.orderDate);
    m.insert(QStringLiteral("expected_delivery_date"), d.deliveryDate.isEmpty() ? QVariant() : QVariant(d.deliveryDate));
    m.insert(QStringLiteral("total_amount"), d.totalAmount);
    m.insert(QStringLiteral("tax_percent"), d.taxPercent);
    m.insert(QStringLiteral("tax_amount"), d.taxAmount);
    m.insert(QStringLiteral("discount_percent"), d.discountPercent);
    m.insert(QStringLiteral("discount_amount"), d.discountAmount);
    m.insert(QStringLiteral("final_amount"), d.finalAmount);
    // An order without notes keeps the empty text, never NULL.
    m.insert(QStringLiteral("notes"), d.notes.isNull() ? QStringLiteral("") : d.notes);
    // Kept with the order, so that an edit starts from the prices as entered.
    m.insert(QStringLiteral("tax_inclusive"), d.taxInclusive);
    return m;
}

}  // namespace

void LocalPurchaseOrdersStore::requery(const PurchaseOrdersFilter& f, SqlPagedRows<PurchaseOrderModel>& rows) {
    rows.setQuery(SqliteService::db(),
                  LocalPurchaseOrdersData::registerQuery(filterText(f.status), filterText(f.startDate),
                                                         filterText(f.endDate)),
                  &LocalPurchaseOrdersData::registerRow, [](const PurchaseOrderModel& o) { return o.id.value_or(0); });
    rows.isEmpty();
}

void LocalPurchaseOrdersStore::list(const PurchaseOrdersFilter& f, SqlPagedRows<PurchaseOrderModel>& rows,
                                    StoreReply<PurchaseOrdersRead> reply) {
    PurchaseOrdersRead read;
    try {
        // The count and the first page: the cards are read as they are shown.
        requery(f, rows);
        if (!rows.lastError().isEmpty()) throw PurchaseOrderError(rows.lastError());
        read.status = rows.isEmpty() ? StatusRequest::empty : StatusRequest::success;
        read.stats = m_data.getStats();
    } catch (const PurchaseOrderError& e) {
        Console::print(QStringLiteral("⚠️ purchase orders not read: ") + e.message());
        rows.setRows({});
        read.status = StatusRequest::failure;
        read.stats.reset();
    }
    reply(StoreAnswer<PurchaseOrdersRead>::done(read));
}

std::optional<PurchaseOrderModel> LocalPurchaseOrdersStore::order(qint64 id) const {
    try {
        return m_data.getRecord(id);
    } catch (const PurchaseOrderError& e) {
        Console::print(QStringLiteral("⚠️ purchase order not read: ") + e.message());
        return std::nullopt;
    }
}

void LocalPurchaseOrdersStore::remove(qint64 id, StoreReply<QString> reply) {
    try {
        m_data.deleteData(id);
    } catch (const PurchaseOrderError& e) {
        return reply(StoreAnswer<QString>::refused(e.message()));
    }
    reply(StoreAnswer<QString>::done(translateDatabase("تم حذف أمر الشراء", "Purchase order deleted")));
}

void LocalPurchaseOrdersStore::setStatus(qint64 id, const QString& status, StoreReply<QString> reply) {
    try {
        m_data.updateStatus(id, status);
    } catch (const PurchaseOrderError& e) {
        return reply(StoreAnswer<QString>::refused(e.message()));
    }
    reply(StoreAnswer<QString>::done(translateDatabase("تم تحديث الحالة بنجاح", "Status updated successfully")));
}

void LocalPurchaseOrdersStore::convert(qint64 id, const PurchaseOrderConversion& c, StoreReply<QString> reply) {
    LocalPurchaseOrdersData::Conversion how;
    how.paymentMethod = c.method;
    how.taxPercent = c.taxPercent;
    how.discountPercent = c.discountPercent;
    how.postEntry = FeaturesHelper::journalAutoPurchases();
    how.costCenterId = purchasesCostCenter();
    qint64 invoiceId = 0;
    try {
        invoiceId = m_data.convertToInvoice(id, how);
    } catch (const PurchaseOrderError& e) {
        // Nothing was written.
        return reply(StoreAnswer<QString>::refused(e.message()));
    }
    const QString number = QString::number(invoiceId);
    reply(StoreAnswer<QString>::done(translateDatabase(QStringLiteral("تم إنشاء فاتورة المشتريات رقم: ") + number,
                                                       QStringLiteral("Purchase invoice #") + number +
                                                           QStringLiteral(" created successfully"))));
}

void LocalPurchaseOrdersStore::suppliers(const QString&, StoreReply<QList<SupplierModel>> reply) {
    QList<SupplierModel> out;
    try {
        for (const QVariant& row : LocalSupplierData().getData()) out.append(SupplierModel::fromJson(row.toMap()));
    } catch (const std::exception& e) {
        Console::print(txt("263") + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return reply(StoreAnswer<QList<SupplierModel>>::refused(QString::fromUtf8(e.what())));
    }
    reply(StoreAnswer<QList<SupplierModel>>::done(out));
}

void LocalPurchaseOrdersStore::catalogue(const std::optional<QString>&, StoreReply<QList<ItemsModel>> reply) {
    QList<ItemsModel> loaded;
    try {
        const QVariantList rows = LocalPurchasesInvoiceData().getItemsAndUnit().value(QStringLiteral("data")).toList();
        loaded.reserve(rows.size());
        for (const QVariant& row : rows) loaded.append(ItemsModel::fromJson(row.toMap()));
    } catch (const std::exception& e) {
        Console::print(QString::fromUtf8(e.what()));
        return reply(StoreAnswer<QList<ItemsModel>>::refused(QString::fromUtf8(e.what())));
    }
    reply(StoreAnswer<QList<ItemsModel>>::done(std::move(loaded)));
}

void LocalPurchaseOrdersStore::save(const PurchaseOrderDraft& d, StoreReply<QString> reply) {
    try {
        if (d.asNew) {
            QString number;
            m_data.addNumberedFromForm(d.items, orderMap(d), &number);
        } else {
            m_data.editFromForm(d.items, orderMap(d));
        }
    } catch (const std::exception& e) {
        return reply(StoreAnswer<QString>::refused(localFormErrorText(e)));
    }
    reply(StoreAnswer<QString>::done(
        d.asNew ? translateDatabase("تم إضافة أمر الشراء بنجاح", "Purchase order added successfully")
                : translateDatabase("تم تعديل أمر الشراء بنجاح", "Purchase order updated successfully")));
}
