#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

// Progress lines for whoever watches the console. Nothing reads them, but
// they must never carry a secret: fields whose name says password, secret,
// key, token or credential are shown as "***".
namespace Console {

void print(const QString& line);

bool isSecretField(const QString& name);

// "{user_name: ahmed, password: ***}".
QString describe(const QVariantMap& fields);

// A JSON value with every secret field masked, at any depth.
QJsonValue masked(const QJsonValue& value);

// A reply text for the console: when it holds JSON (after any leading
// text), the JSON with its secret fields masked; otherwise the text as is.
QString maskedReplyText(const QString& text);

}  // namespace Console
