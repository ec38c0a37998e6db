#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One item category with its own department printer.
class CategoriesModel {
public:
    std::optional<QString> id;
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;
    std::optional<QString> printerIp;
    std::optional<QString> printerName;
    std::optional<QString> printerMacAddress;
    std::optional<QString> printerType;  // "network" when not given
    std::optional<bool> enablePrinting;  // true only for the number 1 or true; the text "1" is false

    static CategoriesModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
