#include "routes/journal_routes.h"

#include "controller/local_controller/journal/local_journal_entries_add_controller.h"
#include "controller/local_controller/journal/local_journal_entries_view_controller.h"
#include "controller/online_controller/journal/online_journal_entries_add_controller.h"
#include "controller/online_controller/journal/online_journal_entries_view_controller.h"
#include "screen/local_screen/journal/local_journal_entries_add.h"
#include "screen/local_screen/journal/local_journal_entries_view.h"
#include "screen/online_screen/journal/online_journal_entries_add.h"
#include "screen/online_screen/journal/online_journal_entries_view.h"

namespace JournalRoutes {

namespace {

template <class Page, class C>
AppRoute journalRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localJournalEntriesView() {
    return journalRoute<LocalJournalEntriesView, LocalJournalEntriesViewControllerImp>("/localJournalEntriesView",
                                                                                      "LocalJournalEntriesView");
}
AppRoute localJournalEntriesAdd() {
    return journalRoute<LocalJournalEntriesAdd, LocalJournalEntriesAddControllerImp>("/localJournalEntriesAdd",
                                                                                    "LocalJournalEntriesAdd");
}
AppRoute onlineJournalEntriesView() {
    return journalRoute<OnlineJournalEntriesView, OnlineJournalEntriesViewControllerImp>("/onlineJournalEntriesView",
                                                                                        "OnlineJournalEntriesView");
}
AppRoute onlineJournalEntriesAdd() {
    return journalRoute<OnlineJournalEntriesAdd, OnlineJournalEntriesAddControllerImp>("/onlineJournalEntriesAdd",
                                                                                      "OnlineJournalEntriesAdd");
}

}  // namespace JournalRoutes
