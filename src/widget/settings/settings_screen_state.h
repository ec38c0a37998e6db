#pragma once

#include "data/model/cost_center_model.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// What the settings screen remembers while its route is open: the panel
// shown and the two folding sections. It belongs to the route, so a redraw
// of every screen keeps it and the next opening starts on General, folded.
class SettingsScreenState : public QObject {
    Q_OBJECT
public:
    explicit SettingsScreenState(QObject* parent = nullptr) : QObject(parent) {}

    int panelIndex = 0;
    bool displayExpanded = false;
    bool paymentExpanded = false;
    // The cost centers each default-center card loaded, by its key: a card
    // loads once while the Accounting panel stays open, however often the
    // screen is drawn; leaving the panel forgets them.
    QHash<QString, QList<CostCenterModel>> costCenterLists;
};
