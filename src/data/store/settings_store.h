#pragma once

// What the settings screen asks of its system beyond the preferences, which
// both systems keep alike on the device.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool online() const = 0;
    // The screen works on one of the company's branches (the signed-in user
    // and the branches are read before the printing values load, and the
    // accounting panel's cost centers are that branch's).
    virtual bool branches() const = 0;
};
