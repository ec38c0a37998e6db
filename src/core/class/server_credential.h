#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

// The installation's credential for the company server ("<id>:<key>"), sent
// as HTTP Basic authorization with uploads and data transfers. It is set
// together with the server address; the program has no built-in value.
//
// The preference keeps it sealed (a keystream and a MAC keyed from this
// machine's id), so the INI file neither shows it nor works on another
// machine. That guards against a copied or glanced-at settings file, not
// against someone who already runs code as this user.
class ServerCredential {
public:
    static constexpr const char* kPreferenceKey = "upload_basic_auth";

    // The credential in clear, or empty when none is set or the sealed value
    // cannot be opened. A value typed into the INI file by hand is accepted
    // once and sealed in place.
    static QString credential();
    static void setCredential(const QString& credential);
    static bool isConfigured();

    // "Basic " + Base64 of the credential; empty when none is set.
    static QByteArray basicAuthorization();
    // Only https, or plain http to this machine, may carry the credential.
    static bool mayCarryCredential(const QUrl& url);
    // Plain http to a machine other than this one: whatever goes there
    // crosses the network unencrypted.
    static bool isPlainHttpElsewhere(const QUrl& url);
    // basicAuthorization() when url may carry it, otherwise empty.
    static QByteArray authorizationFor(const QUrl& url);
};
