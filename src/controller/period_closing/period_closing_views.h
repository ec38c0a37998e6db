#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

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

inline const QColor kOpen{0x3D, 0x6B, 0x2A};
inline const QColor kClosed{0xC9, 0xA8, 0x4C};
inline const QColor kLocked{0xC0, 0x39, 0x2B};
inline const QColor kOther{0x8A, 0x9B, 0xB5};
inline const QColor kNavy{0x1F, 0x3A, 0x6E};
inline const QColor kBlue{0x2D, 0x5A, 0xA0};

QColor statusColor(const QString& status);
// The Arabic form when the interface is Arabic, the English one otherwise.
QString tr2(const char* english, const char* arabic);
bool arabic();

}  // namespace PeriodClosingLook
