#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// One receipt or payment voucher to print, as its screen fills it. Texts the
// screen does not have are empty.
struct VoucherPrintData {
    bool isReceipt = true;
    QString voucherNumber{};
    QDateTime date{};
    QString amount{};         // as entered; printed with two decimals
    QString paymentMethod{};  // "cash" or "bank"
    QString partyType{};      // "customer", "supplier", "employee" or another kind
    QString partyName{};
    std::optional<QString> treasuryName{};
    std::optional<QString> bankName{};
    std::optional<QString> invoiceId{};  // none: a payment on account
    QString description{};
    QString companyName{};
    QString phone{};
    QString address{};
    QString taxNumber{};
    std::optional<QString> logoPath{};      // local system
    std::optional<QByteArray> logoBytes{};  // online system
};
