/*
 * Declares the widget that hosts the journal register and exposes it through page().
 */
#pragma once

#include <QWidget>

class JournalRegisterPage;

class LocalJournalEntriesView : public QWidget {
    Q_OBJECT
public:
    explicit LocalJournalEntriesView(QWidget* parent = nullptr);
    JournalRegisterPage* page() const { return m_page; }

private:
    JournalRegisterPage* m_page = nullptr;
};
