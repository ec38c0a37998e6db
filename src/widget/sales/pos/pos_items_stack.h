#pragma once

#include "core/constant/app_icon.h"

#include <QString>

#include <functional>

class HandlingDataView;
class ModernTableView;
class PosItemsGrid;
class PosItemsModel;
class QObject;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// The items of a selling page over one items model: the card grid, the table
// and an empty state in one stack (in that order, the pages' content index),
// under one loading frame. A tap on a card or a row calls tapped with the
// row of the model.
struct PosItemsStack {
    QStackedWidget* stack = nullptr;
    PosItemsGrid* grid = nullptr;
    ModernTableView* table = nullptr;
    HandlingDataView* area = nullptr;

    // emptyState builds the third page, inside the stack it is given.
    static PosItemsStack build(PosItemsModel* model, QWidget* parent, QObject* context,
                               const std::function<QWidget*(QStackedWidget*)>& emptyState,
                               std::function<void(int row)> tapped);
};

// Starts an empty state in box: a stretch, the icon large in grey and the
// bold title (named objectName); the caller adds the rest and the closing
// stretch to the returned column.
QVBoxLayout* startPosEmptyState(QWidget* box, AppIcon icon, const QString& title, const QString& objectName);
