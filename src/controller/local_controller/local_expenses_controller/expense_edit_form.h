#pragma once

#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/expenses_model.h"

#include <QDate>
#include <QStringList>

#include <optional>

// What the local and online edit forms share: the record, its fields, the
// invoice image picked or dropped, and the test that anything changed.
class ExpenseEditForm : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    explicit ExpenseEditForm(QObject* parent = nullptr) : Controller(parent) {}

    ExpensesModel expenseModel;
    TextEditingController titleController, descriptionController, amountController;
    FormKey formKey;
    std::optional<QString> selectedCategory;
    std::optional<QDate> expenseDate;
    std::optional<QString> invoiceImage;

    StatusRequest statusRequest() const { return m_status; }
    static const QStringList& expenseCategories();

    void setCategory(const std::optional<QString>& key);
    void chooseInvoiceImage();
    void setInvoiceImage(const std::optional<QString>& path);
    void _removeInvoice() { setInvoiceImage(std::nullopt); }
    bool acceptDroppedPaths(const QStringList& paths);
    QString storedInvoice() const { return expenseModel.expenseInvoice.value_or(QString()); }

    void notify() { Q_EMIT changed(); }
    // The form's button: editExpense.
    virtual void save() = 0;

protected:
    // Reads the route's "expenseModel" and fills the fields from it.
    void loadFromRoute();
    // True when no field differs from the record and no image is picked.
    bool unchangedFields() const;
    void setStatus(StatusRequest s);

    StatusRequest m_status = StatusRequest::none;
};
