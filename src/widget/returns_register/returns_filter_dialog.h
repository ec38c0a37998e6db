#pragma once

#include "widget/items/item_panel_dialog.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class ReturnsRegisterController;

// The register's filter dialog. It edits a copy of the applied filters:
// Apply hands the copy to the controller, Clear Filters clears the
// controller's, Cancel drops the copy — so the list never shows other
// filters than the ones the page and the list printout name.
class ReturnsFilterDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    explicit ReturnsFilterDialog(ReturnsRegisterController* controller, QWidget* parent = nullptr);

    static ReturnsFilterDialog* showFor(ReturnsRegisterController* controller, QWidget* from);

    QComboBox* periodBox() const { return m_period; }
    QComboBox* methodBox() const { return m_method; }
    QLineEdit* searchField() const { return m_search; }

    // The caption above a filter field (also the entry pages' label style).
    static QWidget* _buildFilterLabel(const QString& text);

private:
    QPointer<ReturnsRegisterController> m_c;
    QComboBox* m_period = nullptr;
    QComboBox* m_method = nullptr;
    QLineEdit* m_search = nullptr;
};
