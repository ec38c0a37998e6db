#pragma once

#include <QPointer>
#include <QWidget>

#include "core/class/form_key.h"

// The form around a page's fields: attached to the page's FormKey while it
// exists, it validates every field inside it (KitFormField) in one go, so all
// error texts show at once, and brings the first refused field (the top
// one) into view with the focus.
class KitForm : public QWidget {
    Q_OBJECT
public:
    explicit KitForm(FormKey* key, QWidget* parent = nullptr);
    ~KitForm() override;

    bool validate();
    FormKey* key() const { return m_key; }

private:
    void showRefused(QWidget* field);

    QPointer<FormKey> m_key;
};
