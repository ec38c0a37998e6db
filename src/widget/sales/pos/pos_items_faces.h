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

// The faces of an items pane over one model, in stack order: the grid of
// cards, the compact table and an empty face, all inside the loading frame.
struct PosItemsFaces {
    QStackedWidget* stack = nullptr;
    PosItemsGrid* grid = nullptr;
    ModernTableView* table = nullptr;
    HandlingDataView* area = nullptr;
};

// Builds the faces under parent. emptyFace makes the third page (its parent
// is the stack); a tapped card or row calls tapped with its filtered row,
// for as long as context lives.
PosItemsFaces buildPosItemsFaces(PosItemsModel* model, QWidget* parent,
                                 const std::function<QWidget*(QStackedWidget*)>& emptyFace, QObject* context,
                                 const std::function<void(int)>& tapped);

// The head of an empty face on box: a top stretch, a grey icon and a bold
// title named objectName. The caller adds what follows and the last stretch.
QVBoxLayout* posEmptyFaceHead(QWidget* box, AppIcon icon, const QString& title, const QString& objectName);
