#pragma once

#include "core/constant/app_icon.h"
#include "core/table/table_action.h"
#include "widget/general/main_layout.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <type_traits>

class HandlingDataView;
class PrintingOverlay;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The pieces the employees and the salaries pages are built from: their
// statistic cards, filled buttons, search field and clear button, the frame
// of either system with the printing layer, and whole amounts.
namespace StaffPageParts {

// A tinted card: the icon, the caption and the value (*value), with the
// currency symbol after it when currencySize is above 0.
QWidget* statCard(const QString& objectName, const QString& labelKey, AppIcon icon, const QColor& colour, QLabel** value,
                  int currencySize);
// A filled button in colour, greyed while disabled.
QPushButton* filledButton(AppIcon icon, const QString& text, const QColor& colour, const QString& objectName);
QLineEdit* searchField(const QString& objectName, const QString& placeholderKey);
QPushButton* clearButton(const QString& objectName, const QString& tipKey);
// Puts view in the local or online frame as page's only child; returns the
// printing layer, hidden, over the page.
PrintingOverlay* framePage(QWidget* page, HandlingDataView* view, const MainLayoutArgs& args, bool online);
// The printing layer covers the page while printing.
void showPrinting(QWidget* overlay, const QWidget* page, bool printing);
// The cream framed box of a details section, its rows one under another.
QWidget* detailBox(const QList<QWidget*>& rows);

// An icon action of a page's table: run gets the page and the row that
// rowAt finds behind the pressed key, while the page lives and the key still
// names a row.
template <class Page, class Row>
TableAction rowAction(const QString& id, AppIcon icon, const QString& toolTip, const QColor& colour, Page* page,
                      const Row* (Page::*rowAt)(const QVariant&) const,
                      std::type_identity_t<std::function<void(Page&, const Row&)>> run) {
    QPointer<Page> self(page);
    return TableAction{.id = id, .icon = icon, .toolTip = toolTip, .look = TableAction::Look::Icon, .color = colour,
                       .onTriggered = [self, rowAt, run = std::move(run)](const QVariant& key) {
                           if (!self) return;
                           if (const Row* row = (self.data()->*rowAt)(key)) run(*self, *row);
                       }};
}

}  // namespace StaffPageParts
