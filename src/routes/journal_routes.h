#pragma once

#include "routes/app_route.h"

// The manual journal entry routes: the entry forms and the registers of
// both systems.
namespace JournalRoutes {

AppRoute localJournalEntriesView();
AppRoute localJournalEntriesAdd();
AppRoute onlineJournalEntriesView();
AppRoute onlineJournalEntriesAdd();

}  // namespace JournalRoutes
