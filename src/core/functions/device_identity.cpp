#include "core/functions/device_identity.h"

#include "core/services/preferences.h"

#include <QByteArray>
#include <QRandomGenerator>

namespace DeviceIdentity {

QString generate() {
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / int(sizeof(quint32)));
    return QStringLiteral("desktop_") + QString::fromLatin1(bytes.toHex());
}

QString deviceId(Preferences& prefs) {
    const QString key = QString::fromLatin1(kPreferenceKey);
    const QString stored = prefs.getString(key);
    if (!stored.isEmpty()) return stored;
    const QString id = generate();
    prefs.setString(key, id);
    return id;
}

}  // namespace DeviceIdentity
