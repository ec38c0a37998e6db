/*
 * Sets up the shared journal register page for online use. The hooks come from the controller when
 * there is one, then receive the online names, colours and filter types, and go to the page
 * together with the branch filter.
 */
#include "screen/online_screen/journal/online_journal_entries_view.h"

#include "controller/journal/journal_register_controller.h"
#include "controller/journal/server_journal_register_look.h"
#include "core/services/service_registry.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/journal_entries/journal_register_page.h"

#include <QPointer>
#include <QVBoxLayout>

OnlineJournalEntriesView::OnlineJournalEntriesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineJournalEntriesView"));
    auto* c = Services::find<JournalRegisterController>();
    JournalRegisterHooks hooks;
    QWidget* branchFilter = nullptr;
    if (c) {
        // Replaces the whole hooks object, so the online settings further down must stay after it
        // or they would be lost.
        hooks = JournalRegisterHooks::of(c);
        // Guards the change callback: a branch picked after the controller is destroyed is
        // ignored.
        QPointer<JournalRegisterController> view(c);
        BranchesMixin* branches = &c->branches();
        auto* filter = new BranchFilterWidget(branches, {.selectedBranchId = [branches] { return branches->selectedBranchId(); },
                                                         .onChanged = [view](const QString& id) {
                                                             if (view) view->filterByBranch(id);
                                                         }});
        filter->setObjectName(QStringLiteral("journalBranchFilter"));
        branchFilter = filter;
    }
    // These settings apply with or without a controller. Names and colours are looked up by key at
    // each call, while the list of filter types is taken once, here.
    hooks.online = true;
    hooks.typeName = [](const QString& key) { return OnlineJournalRegisterLook::referenceTypeName(key); };
    hooks.typeColor = [](const QString& key) { return OnlineJournalRegisterLook::referenceTypeColor(key); };
    hooks.filterTypes = OnlineJournalRegisterLook::filterTypes();
    // The branch filter is null when no controller was found. The hooks are moved and must not be
    // used afterwards.
    m_page = new JournalRegisterPage(std::move(hooks), branchFilter);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
