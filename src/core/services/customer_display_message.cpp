/*
 * Builds a JSON object whose keys stay in the order they were first added. Each add() goes through
 * put(), which stores the value twice: as a QJsonValue for value() and toObject(), and as finished
 * JSON text that toJson() only joins together. Both forms must be written together, or the two
 * views of a message would disagree.
 */
#include "core/services/customer_display_message.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A JSON scalar's text: QJsonDocument writes only arrays and objects, so the
// value is wrapped in a one-element array and the brackets are cut off.
QByteArray displayScalarJson(const QJsonValue& v) {
    // For example, the text Tea becomes ["Tea"], and dropping the first and last byte leaves "Tea"
    // with its quotes and escapes.
    const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

}  // namespace

// A key that exists keeps its place and only its contents change, so keys stay unique and set()
// does not disturb the order.
void CustomerDisplayMessage::put(const QString& key, const QJsonValue& value, const QByteArray& json) {
    for (Entry& e : m_entries) {
        if (e.key == key) {
            e.value = value;
            e.json = json;
            return;
        }
    }
    m_entries.append(Entry{key, value, json});
}

CustomerDisplayMessage& CustomerDisplayMessage::add(const QString& key, const QString& text) {
    put(key, text, displayScalarJson(text));
    return *this;
}

CustomerDisplayMessage& CustomerDisplayMessage::add(const QString& key, double number) {
    put(key, number, displayScalarJson(number));
    return *this;
}

CustomerDisplayMessage& CustomerDisplayMessage::add(const QString& key, const QList<CustomerDisplayMessage>& objects) {
    QJsonArray array;
    // The list's text is joined from each object's own toJson(), because writing out the
    // QJsonArray would sort the keys inside its objects. An empty list gives [].
    QByteArray json = "[";
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (i > 0) json += ',';
        json += objects.at(i).toJson();
        array.append(objects.at(i).toObject());
    }
    json += ']';
    put(key, array, json);
    return *this;
}

void CustomerDisplayMessage::set(const QString& key, const QString& text) { add(key, text); }

bool CustomerDisplayMessage::contains(const QString& key) const {
    for (const Entry& e : m_entries)
        if (e.key == key) return true;
    return false;
}

// A missing key gives Undefined, which a caller can tell apart from a stored empty text.
QJsonValue CustomerDisplayMessage::value(const QString& key) const {
    for (const Entry& e : m_entries)
        if (e.key == key) return e.value;
    return QJsonValue(QJsonValue::Undefined);
}

QStringList CustomerDisplayMessage::keys() const {
    QStringList out;
    for (const Entry& e : m_entries) out.append(e.key);
    return out;
}

QJsonObject CustomerDisplayMessage::toObject() const {
    QJsonObject o;
    for (const Entry& e : m_entries) o.insert(e.key, e.value);
    return o;
}

QByteArray CustomerDisplayMessage::toJson() const {
    QByteArray out = "{";
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (i > 0) out += ',';
        out += displayScalarJson(m_entries.at(i).key);
        out += ':';
        out += m_entries.at(i).json;
    }
    out += '}';
    return out;
}
