#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QList>
#include <QMutex>
#include <QPair>

#include <memory>
#include <optional>

// The one flat key-value store of the installation (an INI file). Lists and
// maps are kept as JSON text so that the file stays readable and portable.
// Safe to use from any thread.
//
// Every change writes the whole file through DurableFile, so a stop at any
// moment leaves the old file or the new one. Writing must stay cheap while a
// cart is typed into (the stored cart is a long value): each key's line is
// kept encoded between writes, and a long value in pieces ending after a "}"
// so that a change encodes only the pieces around it. A file another writer
// changed meanwhile is read again first, so only this writer's keys go on
// top; sync() flushes and reads the file again.
class Preferences {
public:
    explicit Preferences(const QString& filePath);

    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    QString getString(const QString& key, const QString& fallback = {}) const;
    // True for true/"true"/"1", false for false/"false"/"0"; fallback otherwise.
    bool getBool(const QString& key, bool fallback) const;
    double getDouble(const QString& key, double fallback) const;
    int getInt(const QString& key, int fallback) const;
    QStringList getStringList(const QString& key) const;
    QVariant getJson(const QString& key) const;

    void setString(const QString& key, const QString& v);
    void setBool(const QString& key, bool v);
    void setDouble(const QString& key, double v);
    void setInt(const QString& key, int v);
    void setStringList(const QString& key, const QStringList& v);
    void setJson(const QString& key, const QVariant& v);
    // Several keys set in one write of the file: a stop leaves all or none.
    // False when the file could not be written (a full disk): the values
    // are kept for this run only.
    bool setStrings(const QList<QPair<QString, QString>>& values);
    void remove(const QString& key);
    // Several keys gone in one write of the file.
    void removeAll(const QStringList& keys);
    QStringList keys() const;
    void sync();
    QString filePath() const;
    // How many times this store has written its file (a test counts the
    // writes a screen makes).
    qint64 writesDone() const;

private:
    std::optional<QVariant> stored(const QString& key) const;
    bool syncLocked();

    // Reads may come from a worker (a closing's journal reads the default
    // cost center) while the interface thread writes.
    mutable QMutex m_lock;
    std::unique_ptr<QSettings> m_settings;
    qint64 m_writes = 0;
};
