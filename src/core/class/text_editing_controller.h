#pragma once

#include <QObject>
#include <QString>

// The text of one form field, owned by the screen's controller so that the
// controller reads and sets it without a widget. The kit's text fields bind
// to it both ways.
class TextEditingController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit TextEditingController(QObject* parent = nullptr) : QObject(parent) {}
    explicit TextEditingController(const QString& text, QObject* parent = nullptr) : QObject(parent), m_text(text) {}

    QString text() const { return m_text; }
    void setText(const QString& text);
    void clear() { setText(QString()); }

Q_SIGNALS:
    void textChanged(const QString& text);

private:
    QString m_text;
};
