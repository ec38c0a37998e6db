#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The company's own data printed on documents, and its mailbox for sending e-mail.
class CompanyInfoModel {
public:
    std::optional<QString> id;
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;
    std::optional<QString> address;
    std::optional<QString> phone;
    std::optional<QString> returnDate;
    std::optional<QString> taxNumber;
    std::optional<QString> email;  // the address shown on documents
    std::optional<QString> emailPassword;  // the sending mailbox's password
    std::optional<QString> gmailEmail;  // the sending mailbox
    std::optional<QString> emailSmtp;  // kind of mail server; "gmail" when not given
    std::optional<QString> logo;
    std::optional<QString> date;

    // The company's name a paper prints: the interface language's (the
    // invoice's QR names the seller by its own rule, ZatcaTlv::sellerName).
    QString paperName() const;
    static QString paperName(const QString& nameAr, const QString& nameEn);
    // The same from a stored or received row's "name_ar" and "name_en".
    static QString paperNameOf(const QVariantMap& row);

    static CompanyInfoModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
