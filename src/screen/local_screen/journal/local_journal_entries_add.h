/*
 * Declares the widget that hosts the journal entry form and exposes it through page().
 */
#pragma once

#include <QWidget>

class JournalEntryFormPage;

class LocalJournalEntriesAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalJournalEntriesAdd(QWidget* parent = nullptr);
    JournalEntryFormPage* page() const { return m_page; }

private:
    JournalEntryFormPage* m_page = nullptr;
};
