#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

// Progress lines for whoever watches the console. Nothing reads them, but
// they must never carry a secret: the value of any field whose name says
// password, secret, key, token, credential or authorization is shown as
// "***", whatever the text around it (JSON, a form body, a PHP dump, a
// header line, a URL's query).
namespace Console {

// Writes one line to standard output, its secrets masked.
void print(const QString& line);

bool isSecretField(const QString& name);

// "{user_name: ahmed, password: ***}".
QString describe(const QVariantMap& fields);

// A JSON value with every secret field masked, at any depth.
QJsonValue masked(const QJsonValue& value);

// The text with the value of every secret field masked, by field name and
// without parsing: `"password":"x"`, `password=x`, `token: x`,
// `[key] => x`, `"api_key":{...}` and `Authorization: Bearer x` all lose
// their value; everything else is kept as it was.
QString maskSecrets(const QString& text);

// A reply text for the console: maskSecrets of it.
QString maskedReplyText(const QString& text);

}  // namespace Console
