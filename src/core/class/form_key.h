#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// Names one form on screen, the way a controller reaches it: the controller
// keeps the key, the kit's form attaches itself to it while it is shown, and
// validate() runs every field's validator and shows their error texts.
class FormKey : public QObject {
    Q_OBJECT
public:
    explicit FormKey(QObject* parent = nullptr) : QObject(parent) {}

    // False when no form is attached (the form is not on screen) or when any
    // field refuses its value.
    bool validate();
    bool isAttached() const { return !m_form.isNull() && bool(m_validate); }

    // Called by the form itself; the key lets go when the form is destroyed.
    void attach(QObject* form, std::function<bool()> validate);
    void detach(QObject* form);

private:
    QPointer<QObject> m_form;
    std::function<bool()> m_validate;
};
