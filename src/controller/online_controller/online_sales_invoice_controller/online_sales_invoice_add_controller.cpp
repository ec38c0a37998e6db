#include "controller/online_controller/online_sales_invoice_controller/online_sales_invoice_add_controller.h"

#include "controller/local_controller/sales/pos_item_catalogue.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/items_data/online_items_rows.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

OnlineSalesInvoiceAddControllerImp::OnlineSalesInvoiceAddControllerImp(QObject* parent)
    : PosItemBrowser(parent), m_data(Crud::get()) {}

OnlineSalesInvoiceAddControllerImp::~OnlineSalesInvoiceAddControllerImp() = default;

void OnlineSalesInvoiceAddControllerImp::onInit() {
    QPointer<OnlineSalesInvoiceAddControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        self->getCategories();
        self->showAllItems();
    });
}

Crud::FormFields OnlineSalesInvoiceAddControllerImp::requestFields() const {
    const QString type = prefs().getString(QStringLiteral("userType"));
    Crud::FormFields f{{QStringLiteral("user_type"), type.isEmpty() ? QStringLiteral("user") : type}};
    if (!m_branches.canViewAllBranches() && m_branches.selectedBranchId())
        f.append({QStringLiteral("branch_id"), *m_branches.selectedBranchId()});
    QStringList shown;
    for (const auto& [k, v] : f) shown.append(k + QLatin1Char('=') + v.toString());
    Console::print(QStringLiteral("📦 item request: ") + shown.join(QLatin1Char(' ')));
    return f;
}

void OnlineSalesInvoiceAddControllerImp::showAllItems() {
    m_categoryIndex.reset();
    m_categoryId.reset();
    // A category's reply still on its way is no longer wanted.
    ++m_categoryLoad;
    const quint64 load = ++m_allLoad;
    // The items read before stay shown, filtered, until the new ones come.
    filterData();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_data.getAllItemsData(requestFields(), this, [this, load](const CrudResult& r) {
        if (load != m_allLoad) return;
        takeAllItemsReply(r);
    });
}

void OnlineSalesInvoiceAddControllerImp::takeAllItemsReply(const CrudResult& r) {
    if (!r.isSuccess()) {
        setStatus(r.status);
        Q_EMIT changed();
        return;
    }
    CrudListReader::Outcome outcome;
    QList<ItemsModel> items = OnlineItemsRows::fromReply(QByteArrayView(r.body), &outcome);
    if (!outcome.ok) {
        setStatus(StatusRequest::serverException);
    } else if (outcome.envelope.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
        setStatus(StatusRequest::failure);
    } else if (!outcome.dataIsList) {
        setStatus(StatusRequest::failure);
        takeAllItems({});
    } else {
        setStatus(StatusRequest::success);
        if (m_showingCategory) {
            // A category was chosen meanwhile: it stays shown, and the
            // scanner and the search find every item all the same.
            QString keys;
            QList<qsizetype> starts;
            PosItemCatalogue::buildKeys(items, keys, starts);
            m_allItems = std::move(items);
            m_keys = std::move(keys);
            m_keyStarts = std::move(starts);
        } else {
            takeAllItems(std::move(items));
        }
    }
    Q_EMIT changed();
}

void OnlineSalesInvoiceAddControllerImp::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_data.getCategoriesData(requestFields(), this, [this](const CrudResult& r) {
        if (!r.isSuccess()) {
            setStatus(r.status);
        } else if (r.data.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            setStatus(StatusRequest::failure);
        } else {
            setStatus(StatusRequest::success);
            const QJsonValue data = r.data.value(QStringLiteral("categories")).toObject().value(QStringLiteral("data"));
            if (data.isArray())
                for (const QJsonValue& v : data.toArray())
                    if (v.isObject()) m_categories.append(v.toObject().toVariantMap());
        }
        Q_EMIT changed();
    });
}

void OnlineSalesInvoiceAddControllerImp::changeCategories(int index, const QString& categoryId) {
    m_categoryIndex = index;
    m_categoryId = categoryId;
    getItems(categoryId);
}

void OnlineSalesInvoiceAddControllerImp::getItems(const QString& categoryId) {
    m_showingCategory = true;
    m_categoryItems.clear();
    const quint64 load = ++m_categoryLoad;
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    Crud::FormFields f = requestFields();
    f.append({QStringLiteral("id"), categoryId});
    m_data.getItemsData(f, this, [this, load](const CrudResult& r) {
        if (load != m_categoryLoad) return;
        if (!r.isSuccess()) {
            setStatus(r.status);
        } else if (r.data.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            setStatus(StatusRequest::failure);
        } else {
            setStatus(StatusRequest::success);
            const QJsonValue data = r.data.value(QStringLiteral("data"));
            if (data.isArray())
                m_categoryItems = OnlineItemsRows::fromArray(data.toArray());
            else if (data.isObject())
                m_categoryItems = OnlineItemsRows::fromArray(QJsonArray{data});
        }
        Q_EMIT changed();
    });
}
