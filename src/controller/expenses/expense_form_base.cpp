/*
 * Stores what the user picks in an expense form and tells listeners through notify after each
 * change. The file picker and the desktop drop both end in setInvoiceImage; only the drop has its
 * ending tested here.
 */
#include "controller/expenses/expense_form_base.h"

#include "core/functions/file_upload_gallery.h"
#include "data/model/expense_categories.h"

void ExpenseFormBase::setCategory(const std::optional<QString>& key) {
    selectedCategory = key;
    notify();
}

void ExpenseFormBase::chooseInvoiceImage() {
    fileUploadGallery(this, [this](std::optional<QString> path) { setInvoiceImage(path); }, true);
}

void ExpenseFormBase::setInvoiceImage(const std::optional<QString>& path) {
    invoiceImage = path;
    notify();
}

bool ExpenseFormBase::isAcceptedDrop(const QString& path) {
    for (const char* ending : {".png", ".jpg", ".jpeg", ".pdf"})
        if (path.endsWith(QLatin1String(ending))) return true;
    return false;
}

bool ExpenseFormBase::acceptDroppedPaths(const QStringList& paths) {
    // A refused drop leaves the earlier pick in place; "a.txt" followed by "b.png" is refused as a
    // whole.
    if (paths.isEmpty() || !isAcceptedDrop(paths.first())) return false;
    setInvoiceImage(paths.first());
    return true;
}

void ExpenseFormBase::setStatus(StatusRequest s) {
    m_status = s;
    notify();
}
