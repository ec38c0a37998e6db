#pragma once

#include <QString>
#include <functional>

class CustomDataTable;
class ItemPanelDialog;
class QPushButton;
class QWidget;

// The pieces the sales and purchase registers' line sections share: the
// navy bar with the "Add Item" button over the lines table, the delete
// question and the warning a closed invoice answers with. Object names carry
// each register's own prefix.
namespace RegisterLinesParts {

struct LinesFrame {
    QPushButton* add = nullptr;
    CustomDataTable* table = nullptr;
};

// Lays the bar and the table out in `section` and names it prefix + "Lines".
LinesFrame buildLinesFrame(QWidget* section, const QString& prefix);

// "Delete item" over `over`'s window; onConfirm runs after it closes on yes.
ItemPanelDialog* showDeleteQuestion(const QString& prefix, const QString& productName, QWidget* over,
                                    std::function<void()> onConfirm);

void closedInvoiceWarning(const QString& why = {});

}  // namespace RegisterLinesParts
