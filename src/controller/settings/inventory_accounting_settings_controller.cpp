/*
 * Translates between the stored stock and accounting settings and what the panels show. The switch
 * and cost center setters store first and then signal, so a redraw reads the new value; the
 * threshold setter emits nothing and answers by its return value instead.
 */
#include "controller/settings/inventory_accounting_settings_controller.h"

#include "core/constant/settings_keys.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/functions/latin_digits.h"

#include <QRegularExpression>

InventoryAccountingSettingsController::InventoryAccountingSettingsController(QObject* parent) : Controller(parent) {}

bool InventoryAccountingSettingsController::switchValue(const QString& key) const {
    namespace K = SettingsKeys;
    // The fallback is the negation of this flag: allowNegativeStock makes it true and so reads
    // false while unset, while a key such as lowStockWarning reads true.
    const bool offWhileUnset = key == K::allowNegativeStock || key == K::allowNegativeBalance;
    return prefs().getBool(key, !offWhileUnset);
}

void InventoryAccountingSettingsController::setSwitch(const QString& key, bool on) {
    namespace K = SettingsKeys;
    prefs().setBool(key, on);
    if (on && (key == K::allowNegativeStock || key == K::allowNegativeBalance)) {
        // One button; however it closes, the switch stays on.
        DialogPresenter::Request r;
        r.kind = DialogPresenter::Kind::Warning;
        r.title = txt("1839");
        r.message = key == K::allowNegativeStock ? txt("1840") : txt("7058");
        r.confirmText = txt("486");
        r.id = QString::fromLatin1(kWarningDialogId);
        // The switch is already stored at this point, so without a presenter only the warning is
        // lost.
        if (DialogPresenter* d = DialogPresenter::get()) d->show(r);
    }
    Q_EMIT changed();
    Q_EMIT appRebuildRequested();
}

QString InventoryAccountingSettingsController::thresholdText() const {
    const Preferences& p = prefs();
    if (!p.contains(SettingsKeys::lowStockThreshold)) return QStringLiteral("10");
    return QString::number(p.getInt(SettingsKeys::lowStockThreshold, 10));
}

bool InventoryAccountingSettingsController::setThresholdText(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    // The pattern wants an optional sign and at least one digit, so an empty text, "5.5" and "1e3"
    // are all refused before any number is read.
    if (!whole.match(latinDigits(text)).hasMatch()) return false;
    const std::optional<qint64> n = typedWholeNumber(text);
    // Going to int and back must give the same number: 3000000000 does not fit a 32-bit int, comes
    // back different and is refused rather than stored as another value.
    if (!n || *n != qint64(int(*n))) return false;
    prefs().setInt(SettingsKeys::lowStockThreshold, int(*n));
    return true;
}

bool InventoryAccountingSettingsController::thresholdShown() const { return switchValue(SettingsKeys::lowStockWarning); }

std::optional<int> InventoryAccountingSettingsController::costCenterId(const QString& key) const {
    const Preferences& p = prefs();
    if (!p.contains(key)) return std::nullopt;
    bool ok = false;
    // Read through text, so a text that is no whole number counts as unset instead of turning into
    // 0.
    const int id = p.value(key).toString().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return id;
}

void InventoryAccountingSettingsController::setCostCenter(const QString& key,
                                                          const std::optional<CostCenterModel>& center) {
    // A center without an id is stored as 0 as well. The key then exists, so costCenterId gives 0
    // afterwards, not nothing.
    prefs().setInt(key, center && center->id ? int(*center->id) : 0);
    Q_EMIT changed();
    Q_EMIT appRebuildRequested();
}
