#pragma once

#include "widget/items/item_panel_dialog.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QWidget;
class ReturnsRegisterController;

// The dialog before a register's list printout: how many returns and their
// total as they were when it opened, the applied filters, and Print. While
// the printout runs it cannot be dismissed; when the printout is done it
// stays up for the controller's pause and closes, when it fails it stays
// open and the error is shown.
class ReturnsPrintResultsDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    explicit ReturnsPrintResultsDialog(ReturnsRegisterController* controller, QWidget* parent = nullptr);

    static ReturnsPrintResultsDialog* showFor(ReturnsRegisterController* controller, QWidget* from);

    QPushButton* printButton() const { return m_print; }
    QPushButton* cancelButton() const { return m_cancel; }

    void reject() override;

    // Period value -> its shown text ("588" for any unknown value).
    static QString _getDateFilterText(const QString& period);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void _executePrint();
    void followPrinting(bool printing);
    static QWidget* _buildFilterInfo(const QString& label, const QString& value);

    QPointer<ReturnsRegisterController> m_c;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_print = nullptr;
    QWidget* m_layer = nullptr;
};
