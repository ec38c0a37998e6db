#pragma once

#include "data/model/saved_sale.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

// One add-on of a printed sale line.
struct PosPrintAddon {
    QString name;
    double price = 0;
    double quantity = 0;
};

// One printed line, as saved: the price as entered at the till.
struct PosPrintLine {
    QString name{};        // by the interface language
    QString unit{};        // empty when none
    QString categoryId{};  // empty when the item has none
    double quantity = 0;
    double price = 0;
    double addonsTotal = 0;
    QList<PosPrintAddon> addons{};
    // Price × quantity + add-ons, as entered.
    double enteredTotal() const { return price * quantity + addonsTotal; }
};

// The printing preferences the sale's documents follow, read once per print.
struct PosPrintSettings {
    bool thermal = false;   // "paper_size" is "حراري"
    bool wideRoll = false;  // "thermal_paper_size" is "80mm" (Print::rollPaper)
    bool detailed = false;  // "invoice_template_type" is "detailed"
    bool autoPrint = false;
    bool printerConfigured = false;
    int a4Copies = 1;
    int rollCopies = 1;
    bool cashierCopy = true;
    bool customerFirst = true;
    bool kitchen = false;  // only ever on for the roll
    bool barcode = true;
    bool stamp = true;
    bool additions = true;
    bool returnPolicy = true;

    static PosPrintSettings read();
};

// A saved sale with everything its printed forms show, gathered once per
// print so every copy of one print is the same.
struct PosSalePrintData {
    QString invoiceNumber;
    QDateTime createdAt;  // the saved invoice's time, local
    QList<PosPrintLine> lines;
    QString customerName;
    QString customerTaxNumber;
    QString paymentMethod;  // "cash" or "deferred"
    QString paymentKind;    // "cash_payment", "network_payment", "exchange_payment"
    QString deliveryNumber;
    bool taxEnabled = true;
    double taxRate = 0;
    bool taxInclusive = false;
    double totalAmount = 0;
    double taxAmount = 0;
    double discountAmount = 0;
    double finalAmount = 0;

    QString companyName;  // by language
    QString companyPhone;
    QString companyTaxNumber;
    QString companyAddress;
    QString returnDays;
    QImage logo;
    QImage currency;
    QString userName;
    QString qrText;
    // How the documents write the sale's time.
    QString dateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm");
    // The Bluetooth department copy's labels: in the interface language
    // (the online sale's), else always Arabic (the till's).
    bool departmentLabelsInLanguage = false;

    // The sale as it is given, with the company row it holds, and the QR
    // text; a reprint hands the sale as the file holds it now.
    static PosSalePrintData fromSavedSale(const SavedSale& sale);
    // Only what the record itself holds: the lines (names and categories as
    // kept), customer, payment and totals.
    static PosSalePrintData fromSaleRecord(const SavedSale& sale);
    // The company's name by language, phone, tax number, address and return
    // days, as the record holds them.
    void nameCompany(const CompanyInfoModel& company);

    bool dividesTax() const { return taxInclusive && taxRate != 0.0; }
    // Without tax when prices include it and the rate is not 0.
    double effectiveUnitPrice(const PosPrintLine& line) const;
    double effectiveTotal(const PosPrintLine& line) const;
    // Key "292", "442" or "143".
    QString paymentText() const;
    // "yyyy-MM-dd HH:mm".
    QString dateTimeText() const { return createdAt.toString(dateTimeFormat); }
    QString dateText() const { return createdAt.toString(QStringLiteral("yyyy-MM-dd")); }
};
