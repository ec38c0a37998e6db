#pragma once

#include "data/domain/parties/party_balance.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// Everything one printed customer or supplier list is drawn from.
struct PartyListPrintRow {
    QString id;
    QString name;
    QString phone;
    QString taxNumber;
    double balance = 0;
};

struct PartyListPrintData {
    PartyKind kind = PartyKind::Customer;
    QList<PartyListPrintRow> rows;
    QString companyName;
    QString companyAddress;
    QString companyPhone;
    QImage logo;            // null: an empty logo frame
    QImage currency;        // null: no symbol after the amounts
    QString printTime;      // "yyyy-MM-dd HH:mm"
    std::optional<QString> branchLabel;  // online lists only
};
