#pragma once

#include "core/class/controller.h"
#include "data/model/cost_center_model.h"

#include <QString>

#include <optional>

// The rules of the Inventory and Accounting panels, the same in both
// systems. Nothing is held here: every value is read from the preferences
// at each drawing and every change is written at once.
class InventoryAccountingSettingsController : public Controller {
    Q_OBJECT
public:
    explicit InventoryAccountingSettingsController(QObject* parent = nullptr);

    // The switch's stored value, or its unset value (negative stock and
    // negative balance off, the others on).
    bool switchValue(const QString& key) const;
    // allow_negative_stock / allow_negative_balance: switching on also
    // warns; the other switches are written as given.
    void setSwitch(const QString& key, bool on);

    // The threshold field's text: the stored number, or "10" while unset.
    QString thresholdText() const;
    // Stores a whole number (signed, no range check); any other text writes
    // nothing. True when it stored.
    bool setThresholdText(const QString& text);
    bool thresholdShown() const;

    // The stored default cost center of the key, nothing while unset.
    std::optional<int> costCenterId(const QString& key) const;
    // A center stores its id; no center ("— No Cost Center —") stores 0.
    void setCostCenter(const QString& key, const std::optional<CostCenterModel>& center);

    static constexpr const char* kWarningDialogId = "settings_negative_warning";

Q_SIGNALS:
    // Every open screen should be drawn again to follow the new value.
    void appRebuildRequested();
};
