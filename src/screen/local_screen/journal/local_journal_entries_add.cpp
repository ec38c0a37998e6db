/*
 * Hosts the journal entry form page on the registered JournalEntryForm, with a default-initialized
 * second argument, and lets it fill the widget without margins.
 */
#include "screen/local_screen/journal/local_journal_entries_add.h"

#include "controller/journal/journal_entry_form.h"
#include "core/services/service_registry.h"
#include "widget/journal_entries/journal_entry_form_page.h"

#include <QVBoxLayout>

LocalJournalEntriesAdd::LocalJournalEntriesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalJournalEntriesAdd"));
    m_page = new JournalEntryFormPage(Services::find<JournalEntryForm>(), {});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
