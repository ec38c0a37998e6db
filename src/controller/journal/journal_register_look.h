#pragma once

#include "data/model/journal_entry_model.h"

#include <QColor>
#include <QList>
#include <QString>

// How the journal registers of both systems name and colour an entry's type
// and its state; the type filter offers the first entries of the table.
namespace JournalRegisterLook {

struct Badge {
    QString text;
    QColor color;
};

QString referenceTypeName(const QString& key);
QColor referenceTypeColor(const QString& key);
// The keys the type filter offers, in order (the empty "All Types" first
// is the page's own item).
const QList<QString>& filterTypes();
// Reversed, then Posted or Unposted when the totals balance, else Unbalanced.
Badge statusBadge(const JournalEntryModel& entry);
// The totals of the shown entries balance (within 0.01).
bool totalsBalance(const QList<JournalEntryModel>& entries, double* debit = nullptr, double* credit = nullptr);
// Post is offered for manual drafts, Reverse for posted manual entries that
// are neither reversed nor reversals.
bool canPost(const JournalEntryModel& entry);
bool canReverse(const JournalEntryModel& entry);

}  // namespace JournalRegisterLook
