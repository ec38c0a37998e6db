#include "data/model/categories_model.h"

#include "core/functions/json_read.h"

CategoriesModel CategoriesModel::fromJson(const QVariantMap& json) {
    CategoriesModel r;
    r.id = JsonRead::text(json, QStringLiteral("id"));
    r.nameAr = JsonRead::string(json, QStringLiteral("name_ar"));
    r.nameEn = JsonRead::string(json, QStringLiteral("name_en"));
    r.printerIp = JsonRead::string(json, QStringLiteral("printer_ip"));
    r.printerName = JsonRead::string(json, QStringLiteral("printer_name"));
    r.printerMacAddress = JsonRead::string(json, QStringLiteral("printer_mac_address"));
    r.printerType = JsonRead::string(json, QStringLiteral("printer_type")).value_or(QStringLiteral("network"));
    r.enablePrinting = JsonRead::isOneOrTrue(json, QStringLiteral("enable_printing"));
    return r;
}

QVariantMap CategoriesModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("name_ar"), JsonRead::value(nameAr));
    m.insert(QStringLiteral("name_en"), JsonRead::value(nameEn));
    m.insert(QStringLiteral("printer_ip"), JsonRead::value(printerIp));
    m.insert(QStringLiteral("printer_name"), JsonRead::value(printerName));
    m.insert(QStringLiteral("printer_mac_address"), JsonRead::value(printerMacAddress));
    m.insert(QStringLiteral("printer_type"), JsonRead::value(printerType));
    m.insert(QStringLiteral("enable_printing"), JsonRead::value(enablePrinting));
    return m;
}
