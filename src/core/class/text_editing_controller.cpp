#include "core/class/text_editing_controller.h"

void TextEditingController::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    Q_EMIT textChanged(m_text);
}
