#pragma once

#include "data/store/settings_store.h"

// The local settings screen: the device's own database, no branches.
class LocalSettingsStore : public SettingsStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
};
