#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Preferences;

// Where the installation keeps every key or password a user types into a
// panel (payment gateway keys, later the mailbox and e-invoicing secrets).
// Never the preferences file: by default each secret is sealed with
// libsodium's secretbox under a random key that sits in its own owner-only
// file of the data folder; where the desktop's secret service answers, the
// store can move to it instead (useDesktopKeychain). Reading gives back
// exactly the text written, or an empty text when nothing is stored.
// Nothing here ever prints or logs a secret.
class SecretStore {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual std::optional<QString> read(const QString& name) const = 0;
        virtual bool write(const QString& name, const QString& text) = 0;
        virtual bool remove(const QString& name) = 0;
    };

    // The installation's store (the sealed files unless switched).
    static SecretStore& instance();

    QString read(const QString& name) const;
    bool contains(const QString& name) const;
    // An empty text is stored as such (a cleared field), not removed.
    bool write(const QString& name, const QString& text);
    bool remove(const QString& name);

    // A secret that an older installation left in clear in the preferences
    // is taken into the store (unless the store already has a newer one) and
    // removed from the file, so it is read from there at most once.
    void adoptFromPreferences(Preferences& prefs, const QStringList& names);

    // Hands the store to another backend (the desktop keychain), carrying
    // over the listed secrets and removing them from the sealed files.
    void switchTo(std::unique_ptr<Backend> backend, const QStringList& carry);
    // Moves the store to the desktop's secret service when one answers here,
    // carrying over every sealed secret; otherwise stays on the sealed files.
    void useDesktopKeychainIfAnswering();
    // Back to the sealed files (tests; a keychain that stopped answering).
    void useSealedFiles();

    // Wipes a secret's text where it lies (sodium_memzero), so that no copy
    // that shares its characters (a line edit's own text) keeps them after
    // use, then empties it. For every secret read or typed, once used.
    static void wipe(QString& text);

    // The sealed files' paths under the current data folder.
    static QString sealedDataFile();
    static QString sealedKeyFile();
    // The names the sealed files hold.
    static QStringList sealedNames();

private:
    SecretStore();
    std::unique_ptr<Backend> m_backend;
};
