#include "widget/general/kit_form.h"

#include "core/class/form_key.h"
#include "widget/general/kit_form_field.h"

KitForm::KitForm(FormKey* key, QWidget* parent) : QWidget(parent), m_key(key) {
    setObjectName(QStringLiteral("kitForm"));
    if (m_key) m_key->attach(this, [this] { return validate(); });
}

KitForm::~KitForm() {
    if (m_key) m_key->detach(this);
}

bool KitForm::validate() {
    bool ok = true;
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* field = dynamic_cast<KitFormField*>(w)) ok = field->validateField() && ok;
    return ok;
}
