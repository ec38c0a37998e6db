/*
 * Declares a widget around one journal register page, which page() exposes to callers.
 */
#pragma once

#include <QWidget>

class JournalRegisterPage;

class OnlineJournalEntriesView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineJournalEntriesView(QWidget* parent = nullptr);
    JournalRegisterPage* page() const { return m_page; }

private:
    JournalRegisterPage* m_page = nullptr;
};
