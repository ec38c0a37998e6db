#include "data/data_source/remote/items_data/online_items_data.h"

#include "core/constant/app_link.h"

#include <QMap>

void OnlineItemsData::getData(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::itemsView(), f, r, std::move(d));
}
void OnlineItemsData::getDataList(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postListData(AppLink::itemsView(), Crud::fieldsOf(f), r, std::move(d));
}
void OnlineItemsData::addData(const QVariantMap& f, const QString& file, QObject* r, Done d) const {
    sendWithOptionalImage(AppLink::itemsAdd(), f, file, r, std::move(d), true);
}
void OnlineItemsData::editData(const QVariantMap& f, const QString& file, QObject* r, Done d) const {
    sendWithOptionalImage(AppLink::itemsEdit(), f, file, r, std::move(d));
}
void OnlineItemsData::deleteData(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::itemsDelete(), f, r, std::move(d));
}
void OnlineItemsData::getUnitsForItem(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::getUnitsForItem(), f, r, std::move(d));
}
void OnlineItemsData::getAddonsForItem(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::getAddonsForItem(), f, r, std::move(d));
}

void OnlineItemsData::sendWithOptionalImage(const QString& address, const QVariantMap& fields,
                                            const QString& imageFile, QObject* r, Done d, bool once) const {
    if (imageFile.isEmpty()) {
        if (once) m_crud->postDataOnce(address, fields, r, std::move(d));
        else m_crud->postData(address, fields, r, std::move(d));
        return;
    }
    // The upload takes text only; an absent value goes empty, as in a form POST.
    QMap<QString, QString> text;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        text.insert(it.key(), it.value().isNull() ? QString() : it.value().toString());
    if (once) m_crud->uploadOnce(address, text, imageFile, r, std::move(d));
    else m_crud->addRequestWithImageOne(address, text, imageFile, r, std::move(d));
}
