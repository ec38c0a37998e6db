#pragma once

#include "data/store/settings_store.h"

// The online settings screen: the company server, on one of its branches.
class OnlineSettingsStore : public SettingsStore {
public:
    bool online() const override { return true; }
    bool branches() const override { return true; }
};
