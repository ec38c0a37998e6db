#include "routes/journal_routes.h"

#include "controller/journal/journal_entry_form.h"
#include "controller/journal/journal_register_controller.h"
#include "data/data_source/local/journal/local_journal_store.h"
#include "data/data_source/remote/journal/online_journal_store.h"
#include "screen/local_screen/journal/local_journal_entries_add.h"
#include "screen/local_screen/journal/local_journal_entries_view.h"
#include "screen/online_screen/journal/online_journal_entries_add.h"
#include "screen/online_screen/journal/online_journal_entries_view.h"

namespace JournalRoutes {

namespace {

template <class Page, class C, class Store>
AppRoute journalRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOver<C, Store>()}, pageOf<Page>(), {}};
}

}  // namespace

AppRoute localJournalEntriesView() {
    return journalRoute<LocalJournalEntriesView, JournalRegisterController, LocalJournalStore>("/localJournalEntriesView",
                                                                                      "LocalJournalEntriesView");
}
AppRoute localJournalEntriesAdd() {
    return journalRoute<LocalJournalEntriesAdd, JournalEntryForm, LocalJournalStore>("/localJournalEntriesAdd",
                                                                                    "LocalJournalEntriesAdd");
}
AppRoute onlineJournalEntriesView() {
    return journalRoute<OnlineJournalEntriesView, JournalRegisterController, OnlineJournalStore>("/onlineJournalEntriesView",
                                                                                        "OnlineJournalEntriesView");
}
AppRoute onlineJournalEntriesAdd() {
    return journalRoute<OnlineJournalEntriesAdd, JournalEntryForm, OnlineJournalStore>("/onlineJournalEntriesAdd",
                                                                                      "OnlineJournalEntriesAdd");
}

}  // namespace JournalRoutes
