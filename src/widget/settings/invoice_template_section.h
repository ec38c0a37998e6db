#pragma once

#include <functional>

class QFrame;

// The "Invoice Template" section: the Classic and Detailed Tax cards side
// by side. Tapping a card writes invoice_template_type at once; its
// Preview button shows that template's sample without choosing it.
namespace InvoiceTemplateSection {

// changed: after a card wrote its value (the screen and every open screen
// are drawn again).
QFrame* build(std::function<void()> changed);

}  // namespace InvoiceTemplateSection
