#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include "core/constant/kit_palette.h"

// What the period screen's three read-only dialogs show, made by the
// controllers (texts in the interface language, amounts as numbers); the
// page only lays them out.

struct ClosingLogView {
    bool online = false;
    QString title;
    QString emptyText;  // shown when there are no rows
    struct Row {
        QString action;   // the stored action
        QString title;    // its name
        QColor color;
        QString date;
        QString reason;
    };
    QList<Row> rows;
};

struct PeriodSummaryView {
    bool online = false;
    QString title;
    QString from;
    QString to;
    qint64 entries = 0;
    struct Account {
        QString name;
        double total = 0;
    };
    QList<Account> revenues;  // local only
    QList<Account> expenses;  // local only
    double totalRevenue = 0;
    double totalExpenses = 0;
    double netIncome = 0;
};

struct FiscalYearSummaryView {
    bool online = false;
    QString title;
    struct Row {
        QString name;
        double revenue = 0;
        double expenses = 0;
        double net = 0;
        QString status;  // the stored status
        QString statusName;
        QColor statusColor;
    };
    QList<Row> rows;
    double revenue = 0;
    double expenses = 0;
    double net = 0;
};

Q_DECLARE_METATYPE(ClosingLogView)
Q_DECLARE_METATYPE(PeriodSummaryView)
Q_DECLARE_METATYPE(FiscalYearSummaryView)

// Colours and texts the screen, its dialogs and its controllers share.
namespace PeriodClosingLook {

inline const QColor kOpen = KitPalette::green;
inline const QColor kClosed = KitPalette::gold;
inline const QColor kLocked = KitPalette::red;
inline const QColor kOther = KitPalette::grey;
inline const QColor kNavy = KitPalette::navy;
inline const QColor kBlue = KitPalette::blue;

QColor statusColor(const QString& status);
// The Arabic form when the interface is Arabic, the English one otherwise.
QString tr2(const char* english, const char* arabic);
bool arabic();

}  // namespace PeriodClosingLook
