#pragma once

#include "zatca_settings/models/zatca_settings.h"

#include <optional>

// The small reader of the local e-invoicing settings for places that only
// show them: it makes sure row 1 exists and never lets an error escape.
class ZatcaDatabase {
public:
    // Row 1 of zatca_settings, created inactive ("SA", counter 0) when
    // missing; nothing when it cannot be read (the reason goes to the console).
    std::optional<ZatcaSettings> getSettings() const;

private:
    void _ensureSettingsExist() const;
};
