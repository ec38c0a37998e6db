/*
 * Declares a widget around one journal entry form page, which page() hands out without giving up
 * ownership.
 */
#pragma once

#include <QWidget>

class JournalEntryFormPage;

class OnlineJournalEntriesAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineJournalEntriesAdd(QWidget* parent = nullptr);
    JournalEntryFormPage* page() const { return m_page; }

private:
    JournalEntryFormPage* m_page = nullptr;
};
