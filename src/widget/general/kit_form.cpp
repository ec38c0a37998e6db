/*
 * Registers a validation callback with the page's FormKey and withdraws it in the destructor, so
 * the key never calls into a dead form. A pass asks the fields among the form's descendants, at
 * any depth, and hands the topmost refused one to showRefused, which scrolls and focuses it.
 */
#include "widget/general/kit_form.h"

#include "core/class/form_key.h"
#include "widget/general/kit_form_field.h"

#include <QScrollArea>

KitForm::KitForm(FormKey* key, QWidget* parent) : QWidget(parent), m_key(key) {
    setObjectName(QStringLiteral("kitForm"));
    if (m_key) m_key->attach(this, [this] { return validate(); });
}

KitForm::~KitForm() {
    if (m_key) m_key->detach(this);
}

bool KitForm::validate() {
    bool ok = true;
    QWidget* first = nullptr;
    int firstY = 0;
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* field = dynamic_cast<KitFormField*>(w)) {
            const bool accepted = field->validateField();
            // The field is asked before the &&, so one refusal doesn't keep later fields from
            // showing theirs.
            ok = accepted && ok;
            // A hidden refused field still makes the result false, but can't be scrolled to.
            if (accepted || !w->isVisibleTo(this)) continue;
            const int y = w->mapTo(this, QPoint(0, 0)).y();
            if (!first || y < firstY) first = w, firstY = y;
        }
    if (first) showRefused(first);
    return ok;
}

void KitForm::showRefused(QWidget* field) {
    // The button that was pressed is usually at the bottom, the refused
    // field higher up: bring the field and its error text into view.
    for (QWidget* p = field->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(field)) {
            area->ensureWidgetVisible(field, 0, 24);
            break;
        }
    // A field that takes no focus itself passes it to its first visible child that does.
    QWidget* target = field->focusProxy() ? field->focusProxy() : field;
    if (target->focusPolicy() == Qt::NoFocus)
        for (QWidget* child : field->findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus && child->isVisibleTo(field)) {
                target = child;
                break;
            }
    if (target->focusPolicy() != Qt::NoFocus) target->setFocus(Qt::OtherFocusReason);
}
