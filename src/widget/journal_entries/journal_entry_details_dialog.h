#pragma once

#include "data/model/journal_entry_model.h"
#include "widget/dynamic_currency_image/panel_dialog.h"

#include <QStringList>

// One entry with its lines: number, date, description, then each line's
// account and amount, with its cost center when it has one. Half the
// window wide; no buttons, it closes when dismissed.
class JournalEntryDetailsDialog : public PanelDialog {
    Q_OBJECT
public:
    JournalEntryDetailsDialog(const JournalEntryModel& entry, bool online, QWidget* from);

    // The texts shown, one per row, as plain text (tests read them).
    const QStringList& rowTexts() const { return m_rows; }
    // A line's row: "name  :  debit credit" and its cost center part.
    static QString lineText(const JournalEntryLineModel& line, bool online);

    static JournalEntryDetailsDialog* current();

private:
    QStringList m_rows;
};
