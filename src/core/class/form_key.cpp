#include "core/class/form_key.h"

bool FormKey::validate() {
    if (!isAttached()) return false;
    return m_validate();
}

void FormKey::attach(QObject* form, std::function<bool()> validate) {
    m_form = form;
    m_validate = std::move(validate);
}

void FormKey::detach(QObject* form) {
    if (m_form != form) return;
    m_form = nullptr;
    m_validate = {};
}
