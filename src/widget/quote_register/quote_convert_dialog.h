#pragma once

#include "data/model/quote_invoice_model.h"
#include "widget/items/item_panel_dialog.h"

#include <QPointer>

#include "controller/quote_register/quote_register_controller.h"
class QLabel;
class QPushButton;
class QWidget;

// "Convert to Sales Invoice": the final total, the payment method (Cash or
// Deferred) and, for cash, the payment type (Network or Cash), then Cancel
// or Convert. Convert follows the controller's converting flag; a
// successful conversion closes this dialog and nothing else.
class QuoteConvertDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    QuoteConvertDialog(QuoteRegisterController* controller, const QuoteInvoiceModel& quote, QWidget* parent = nullptr);

    static QuoteConvertDialog* open(QWidget* from, QuoteRegisterController* controller, const QuoteInvoiceModel& quote);

    QString paymentMethod() const { return m_method; }
    QString paymentType() const { return m_type; }
    QPushButton* option(const QString& value) const;
    QPushButton* convertButton() const { return m_convert; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QPushButton* addOption(QWidget* row, const QString& value, const QString& label, AppIcon icon, const QColor& color);
    void choose(const QString& value);
    void refresh();

    QPointer<QuoteRegisterController> m_c;
    QuoteInvoiceModel m_quote;
    QString m_method = QStringLiteral("cash");
    QString m_type = QStringLiteral("network_payment");
    QWidget* m_typeBlock = nullptr;
    QList<QPushButton*> m_options;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_convert = nullptr;
};
