#pragma once

#include <QString>
#include <QStringList>

// The card payment section's values: three switches in the preferences and
// three key texts in the secret store. Both settings screens use it.
namespace PaymentSettings {

// The names the key texts are kept under in the secret store.
QStringList secretNames();

bool isEnabled(const QString& switchKey);  // off while unset
void setEnabled(const QString& switchKey, bool on);
// At least one of Moyasar, Stripe and Tap to Pay is on.
bool anyEnabled();

// The key in clear: the caller wipes it once used (SecretStore::wipe).
QString storedKey(const QString& name);
bool hasStoredKey(const QString& name);
// Stores text exactly as typed; an empty text clears the key.
bool storeKey(const QString& name, const QString& text);

// How a stored key is shown: bullets and at most its last four characters,
// fewer for a short key, so that it is never shown whole. Empty for none.
QString mask(const QString& stored);
// The stored key's mask; the key read for it is wiped.
QString maskedKey(const QString& name);

// Moves keys an older installation left in clear in the preferences into
// the secret store and out of the file.
void adoptClearKeys();

}  // namespace PaymentSettings
