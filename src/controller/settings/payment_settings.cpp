/*
 * Passes the card payment switches to the preferences and the key texts to the secret store,
 * holding nothing between calls. The helpers that need a key only for a moment read it, work out
 * their answer and wipe their copy before returning.
 */
#include "controller/settings/payment_settings.h"

#include "core/constant/settings_keys.h"
#include "core/services/my_services.h"
#include "core/services/secret_store.h"

namespace PaymentSettings {

QStringList secretNames() {
    return {SettingsKeys::moyasarSecretKey, SettingsKeys::stripePubKey, SettingsKeys::stripeSecretKey};
}

bool isEnabled(const QString& switchKey) { return prefs().getBool(switchKey, false); }
void setEnabled(const QString& switchKey, bool on) { prefs().setBool(switchKey, on); }

bool anyEnabled() {
    return isEnabled(SettingsKeys::moyasarEnabled) || isEnabled(SettingsKeys::stripeEnabled) ||
           isEnabled(SettingsKeys::nfcEnabled);
}

QString storedKey(const QString& name) { return SecretStore::instance().read(name); }
bool hasStoredKey(const QString& name) {
    QString key = storedKey(name);
    const bool has = !key.isEmpty();
    SecretStore::wipe(key);
    return has;
}
QString maskedKey(const QString& name) {
    QString key = storedKey(name);
    // The mask must be built before the wipe; it has its own characters, so wiping the key leaves
    // it intact.
    const QString shown = mask(key);
    SecretStore::wipe(key);
    return shown;
}
bool storeKey(const QString& name, const QString& text) { return SecretStore::instance().write(name, text); }

QString mask(const QString& stored) {
    // Built from the end alone: the result shares nothing with stored.
    if (stored.isEmpty()) return {};
    // A third of the key at most, and never more than four characters.
    const qsizetype shown = qMin<qsizetype>(4, stored.size() / 3);
    // The eight bullets are fixed, whatever the key's length. A key of 12 characters or more shows
    // its last 4, one of 7 shows 2, and one of 2 shows none.
    return QString(8, QChar(0x2022)) + stored.right(shown);
}

void adoptClearKeys() { SecretStore::instance().adoptFromPreferences(prefs(), secretNames()); }

}  // namespace PaymentSettings
