/*
 * Reads and writes the General panel's switches in the shared preferences, with a gate in front of
 * three of them. Turning units off waits for a confirmation, and turning fixed price or barcode on
 * waits for a PriceCheck verdict; the opposite direction writes straight away. These paths all end
 * in writeSwitch, which stores the value and then emits both signals. The session lock goes its
 * own way: through SessionManager when there is one, with changed() but no rebuild request.
 */
#include "controller/settings/general_settings_controller.h"

#include "core/constant/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/session_manager.h"
#include "data/data_source/local/settings/price_check.h"

#include <QPointer>

GeneralSettingsController::GeneralSettingsController(std::unique_ptr<PriceCheck> check, QObject* parent)
    : Controller(parent), m_check(std::move(check)) {}

GeneralSettingsController::~GeneralSettingsController() = default;

bool GeneralSettingsController::switchValue(const QString& key) const { return prefs().getBool(key, true); }

// A running session manager answers first; the stored key, on while unset, is used only when there
// is none. setSessionLockEnabled makes the same choice, so reading and writing go to the same
// place.
bool GeneralSettingsController::sessionLockEnabled() const {
    if (SessionManager* s = SessionManager::get()) return s->isSessionLockEnabled();
    return prefs().getBool(SettingsKeys::sessionLockEnabled, true);
}

bool GeneralSettingsController::fixedPriceShown() const { return switchValue(SettingsKeys::useUnits); }

bool GeneralSettingsController::isAdmin() const {
    return prefs().getString(SettingsKeys::userType) == QLatin1String("admin");
}

// The value is stored before either signal goes out, so a slot that reads the switch back already
// gets the new one.
void GeneralSettingsController::writeSwitch(const QString& key, bool on) {
    prefs().setBool(key, on);
    Q_EMIT changed();
    Q_EMIT appRebuildRequested();
}

void GeneralSettingsController::setPlainSwitch(const QString& key, bool on) { writeSwitch(key, on); }

void GeneralSettingsController::setUseUnits(bool on) {
    if (on) {
        writeSwitch(SettingsKeys::useUnits, true);
        return;
    }
    // The answer may come after this controller is gone; the pointer is then null and nothing is
    // written.
    QPointer<GeneralSettingsController> self(this);
    DialogPresenter::confirm(
        txt("3020"), txt("3021"), translateDatabase(QStringLiteral("متابعة"), QStringLiteral("Continue")),
        translateDatabase(QStringLiteral("إلغاء"), QStringLiteral("Cancel")),
        [self](bool accepted) {
            if (self && accepted) self->writeSwitch(SettingsKeys::useUnits, false);
        },
        QString::fromLatin1(kUnitsDialogId));
}

void GeneralSettingsController::setUseFixedPrice(bool on) {
    if (!on) {
        writeSwitch(SettingsKeys::useFixedPrice, false);
        return;
    }
    QPointer<GeneralSettingsController> self(this);
    // Clear alone writes the switch. Failed ends here with no write and no message, and Blocked
    // with a count of 3 warns "There are 3 items without fixed price" and leaves the stored value
    // as it was.
    m_check->checkUnpricedUnits([self](const PriceCheckVerdict& v) {
        if (!self) return;
        switch (v.outcome) {
        case PriceCheckVerdict::Outcome::Failed:
            return;
        case PriceCheckVerdict::Outcome::Blocked: {
            const QString n = QString::number(v.count);
            CustomDefaultDialogs::warning(
                translateDatabase(QStringLiteral("تنبيه"), QStringLiteral("Warning")),
                translateDatabase(QStringLiteral("يوجد ") + n + QStringLiteral(" صنف بدون سعر ثابت. يرجى إضافة السعر أولاً"),
                                  QStringLiteral("There are ") + n +
                                      QStringLiteral(" items without fixed price. Please add prices first")));
            return;
        }
        case PriceCheckVerdict::Outcome::Clear:
            self->writeSwitch(SettingsKeys::useFixedPrice, true);
            return;
        }
    });
}

void GeneralSettingsController::setUseBarcode(bool on) {
    if (!on) {
        writeSwitch(SettingsKeys::useBarcode, false);
        return;
    }
    QPointer<GeneralSettingsController> self(this);
    m_check->checkItemsWithoutPrice([self](const PriceCheckVerdict& v) {
        if (!self) return;
        switch (v.outcome) {
        case PriceCheckVerdict::Outcome::Failed:
            return;
        case PriceCheckVerdict::Outcome::Blocked:
            // Unlike the fixed-price check, which shows a count, this one hands the items
            // themselves to whoever listens, and the switch stays as stored.
            Q_EMIT self->itemsWithoutPriceFound(v.items);
            return;
        case PriceCheckVerdict::Outcome::Clear:
            self->writeSwitch(SettingsKeys::useBarcode, true);
            return;
        }
    });
}

void GeneralSettingsController::setSessionLockEnabled(bool on) {
    if (SessionManager* s = SessionManager::get()) s->setSessionLockEnabled(on);
    else prefs().setBool(SettingsKeys::sessionLockEnabled, on);
    Q_EMIT changed();
}
