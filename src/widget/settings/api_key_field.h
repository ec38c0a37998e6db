#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// One gateway key: its label over a one-line monospaced field with an eye
// button. A stored key is never put into the field: the field stays empty
// and shows a mask (bullets and at most the key's last four characters) as
// its hint. The first keystroke starts a new key, and from then on every
// change stores the whole text as typed; the eye reveals only that text.
// The clear button stores an empty key. Every drawing starts masked. No
// clear copy of a key outlives its use: what is read for the mask, and the
// field's own text when the field goes, are wiped.
class ApiKeyField : public QWidget {
    Q_OBJECT
public:
    // secretName: the name in the secret store; hint: shown while no key is stored.
    ApiKeyField(const QString& label, const QString& hint, const QString& secretName, QWidget* parent = nullptr);
    // The typed key is wiped from the field's memory when the field goes
    // (the user leaves Settings).
    ~ApiKeyField() override;

    QLineEdit* edit() const { return m_edit; }
    QToolButton* eyeButton() const { return m_eye; }
    QToolButton* clearButton() const { return m_clear; }

private:
    void store(const QString& text);
    void showStoredState();

    QString m_name;
    QString m_hint;
    QLineEdit* m_edit;
    QToolButton* m_eye;
    QToolButton* m_clear;
};
