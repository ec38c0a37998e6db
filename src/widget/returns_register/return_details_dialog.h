#pragma once

#include "widget/items/item_panel_dialog.h"

#include <QPointer>
#include <QVariant>

class QPushButton;
class QWidget;
class ReturnsRegisterController;

// One return's details from a register: its information, its returned
// lines and how much of the returned invoice it gave back, with Print and
// Close. A successful print closes this dialog only (never the page under
// it, also when the dialog was closed while printing).
class ReturnDetailsDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    explicit ReturnDetailsDialog(ReturnsRegisterController* controller, QWidget* parent = nullptr);

    // Opens the dialog for the controller's selected return; nothing when it has none.
    static ReturnDetailsDialog* showFor(ReturnsRegisterController* controller, QWidget* from);

    QPushButton* printButton() const { return m_print; }
    QPushButton* closeButton() const { return m_closeButton; }

    void reject() override;

    // "Not Specified" when empty; d/M/yyyy H:mm for an ISO date (UTC when
    // it names a zone); anything else as written.
    static QString _formatDate(const QVariant& value);
    // return ÷ invoice × 100 with one decimal and "%" (0.0% when the invoice is 0).
    static QString returnPercentage(const QVariant& returnAmount, const QVariant& invoiceAmount);
    // The stored number's shortest text, at least one decimal (115 -> 115.0).
    static QString plainNumber(const QVariant& value);
    // A stored amount with two decimals (115 -> 115.00); a text that is no
    // number as it is.
    static QString amountText(const QVariant& value);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* _buildInfoCard();
    QWidget* _buildReturnItemsList();
    QWidget* _buildReturnItemCard(const QVariantMap& line);
    QWidget* _buildAdditionalInfo();
    static QWidget* _buildInfoRow(const QString& label, const QString& value, bool currency = false);
    void _handlePrintReturnDetails();
    void followPrinting(bool printing);

    QPointer<ReturnsRegisterController> m_c;
    QPushButton* m_print = nullptr;
    QPushButton* m_closeButton = nullptr;
    QWidget* m_layer = nullptr;
};
