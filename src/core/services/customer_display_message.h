#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

// One message to the customer display: a JSON object that keeps its keys in
// the order they were added. QJsonObject sorts its keys, and the display's
// messages are read (and compared) in a fixed key order.
class CustomerDisplayMessage {
public:
    CustomerDisplayMessage& add(const QString& key, const QString& text);
    CustomerDisplayMessage& add(const QString& key, double number);
    CustomerDisplayMessage& add(const QString& key, const QList<CustomerDisplayMessage>& objects);

    bool contains(const QString& key) const;
    QJsonValue value(const QString& key) const;
    // Replaces the value of a key that is there already; adds it otherwise.
    void set(const QString& key, const QString& text);
    QStringList keys() const;
    QJsonObject toObject() const;
    // Compact JSON text with the keys in insertion order.
    QByteArray toJson() const;

private:
    struct Entry {
        QString key;
        QJsonValue value;
        QByteArray json;
    };
    void put(const QString& key, const QJsonValue& value, const QByteArray& json);
    QList<Entry> m_entries;
};
