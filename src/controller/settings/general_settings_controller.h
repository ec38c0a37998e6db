#pragma once

#include "core/class/controller.h"

#include <QString>
#include <QVariantList>

#include <memory>

class PriceCheck;

// The rules of the General panel, the same in both systems; only the price
// checks differ (local database or company server). Every switch writes its
// key at once; the panel redraws on changed(), and appRebuildRequested()
// asks every open screen to take the new value.
class GeneralSettingsController : public Controller {
    Q_OBJECT
public:
    explicit GeneralSettingsController(std::unique_ptr<PriceCheck> check, QObject* parent = nullptr);
    ~GeneralSettingsController() override;

    // The stored switch, or on while the key was never written.
    bool switchValue(const QString& key) const;
    bool sessionLockEnabled() const;
    // The fixed-price switch is there only while units are on (or unset).
    bool fixedPriceShown() const;
    // The data transfer section is for administrators only.
    bool isAdmin() const;

    // show_images, use_additions, use_custom_keyboard, use_stamp,
    // use_invoice_barcode: written as given.
    void setPlainSwitch(const QString& key, bool on);
    // Off asks first; only "Continue" writes.
    void setUseUnits(bool on);
    // On only when no unit lacks a price.
    void setUseFixedPrice(bool on);
    // On only when no item has a unit without a price.
    void setUseBarcode(bool on);
    void setSessionLockEnabled(bool on);

    // The confirmation dialog's id, for whoever answers it.
    static constexpr const char* kUnitsDialogId = "settings_disable_units";

Q_SIGNALS:
    // The barcode check found these items (maps with "id", "name_ar", "name_en").
    void itemsWithoutPriceFound(const QVariantList& items);
    // Every open screen should be drawn again to follow a general setting.
    void appRebuildRequested();

private:
    void writeSwitch(const QString& key, bool on);

    std::unique_ptr<PriceCheck> m_check;
};
