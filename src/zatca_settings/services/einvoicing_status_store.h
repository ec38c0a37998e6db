#pragma once

#include "data/store/store_answer.h"
#include "zatca_settings/models/zatca_settings.h"

#include <optional>

// The e-invoicing link as the settings screen shows it.
struct EinvoicingStatus {
    // The local settings row (with its last synchronisation); none online,
    // or when the row cannot be read.
    std::optional<ZatcaSettings> settings;
    bool active = false;
};

// Where the settings screen reads the e-invoicing status: the local settings
// row or the company server.
class EinvoicingStatusStore {
public:
    virtual ~EinvoicingStatusStore() = default;

    virtual bool online() const = 0;
    // The status, read afresh.
    virtual void status(StoreReply<EinvoicingStatus> reply) = 0;
};

// Row 1 of zatca_settings (made inactive when missing), at once.
class LocalEinvoicingStatusStore : public EinvoicingStatusStore {
public:
    bool online() const override { return false; }
    void status(StoreReply<EinvoicingStatus> reply) override;
};

// The server's e-invoicing settings; any answer but an active one is inactive.
class OnlineEinvoicingStatusStore : public EinvoicingStatusStore {
public:
    bool online() const override { return true; }
    void status(StoreReply<EinvoicingStatus> reply) override;

    // Active only for "status" "success" with data.isActive the number 1.
    static bool isActive(const QVariantMap& answer);
};
