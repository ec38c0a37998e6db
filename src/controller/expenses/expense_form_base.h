#pragma once

#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// What every expense form holds, entry or edit, local or online: the title,
// description and amount inputs, the category and date, the invoice image
// picked or dropped, and the save status.
class ExpenseFormBase : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    explicit ExpenseFormBase(QObject* parent = nullptr) : Controller(parent) {}

    TextEditingController titleController, descriptionController, amountController;
    FormKey formKey;
    std::optional<QString> selectedCategory;
    std::optional<QDate> expenseDate;
    std::optional<QString> invoiceImage;  // the picked file's path

    StatusRequest statusRequest() const { return m_status; }

    void setCategory(const std::optional<QString>& key);

    // The invoice image: the picker's answer replaces the pick (a cancel drops it).
    void chooseInvoiceImage();
    void setInvoiceImage(const std::optional<QString>& path);
    void _removeInvoice() { setInvoiceImage(std::nullopt); }
    // A drop from the desktop: only the first item counts, and only with an
    // accepted ending (".png", ".jpg", ".jpeg", ".pdf", lower case). True when taken.
    bool acceptDroppedPaths(const QStringList& paths);
    static bool isAcceptedDrop(const QString& path);

    void notify() { Q_EMIT changed(); }
    // The form's button.
    virtual void save() = 0;

protected:
    void setStatus(StatusRequest s);

    StatusRequest m_status = StatusRequest::none;
};
