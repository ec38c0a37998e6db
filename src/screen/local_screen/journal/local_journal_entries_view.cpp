/*
 * Builds the journal register page from a set of hooks: the data side comes from the registered
 * controller, the type names, colours and filter choices from JournalRegisterLook.
 */
#include "screen/local_screen/journal/local_journal_entries_view.h"

#include "controller/journal/journal_register_look.h"
#include "controller/journal/journal_register_controller.h"
#include "core/services/service_registry.h"
#include "widget/journal_entries/journal_register_page.h"

#include <QVBoxLayout>

LocalJournalEntriesView::LocalJournalEntriesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalJournalEntriesView"));
    auto* c = Services::find<JournalRegisterController>();
    JournalRegisterHooks hooks;
    if (c) {
        // This assignment replaces the whole struct, so it must come before the single hooks are
        // set, or their values would be lost.
        hooks = JournalRegisterHooks::of(c);
        hooks.refresh = [c] { c->getData(); };
    }
    hooks.typeName = [](const QString& key) { return JournalRegisterLook::referenceTypeName(key); };
    hooks.typeColor = [](const QString& key) { return JournalRegisterLook::referenceTypeColor(key); };
    hooks.filterTypes = JournalRegisterLook::filterTypes();
    m_page = new JournalRegisterPage(std::move(hooks));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
