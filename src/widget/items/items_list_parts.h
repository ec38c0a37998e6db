#pragma once

#include "core/table/table_row.h"
#include "data/model/items_model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// What the local and the online items lists share: their cards, the
// toolbar's search field and add button, the columns the section switches
// allow, the rows (keyed by position in the loaded list, with the cells that
// are the same on every row made once) and the units, add-ons and picture
// dialogs of a row.
namespace ItemsListParts {

// A section switch ("show_images", "use_units", ...); on when unset.
bool columnOn(const char* key);

QFrame* card(const QString& objectName);
QLineEdit* searchField();
QPushButton* addButton();
// The category icon and the filter drop-down ("categoryFilter"), added to row.
QComboBox* addCategoryFilter(QHBoxLayout* row);

struct Columns {
    bool images = true;
    bool units = true;
    bool addons = true;
    bool branch = false;  // the branch's name, for those who see every branch
    bool barcode = true;

    // The switches as they are now; branch as given.
    static Columns current(bool branch);
    QStringList headers() const;
};

// What a row's buttons do, given the row's position.
struct RowActions {
    std::function<void(int)> showImage;
    std::function<void(int)> showUnits;
    std::function<void(int)> showAddons;
    std::function<void(int)> edit;
    std::function<void(int)> remove;
    std::function<void(int)> printBarcode;
};

QList<TableRow> rows(const QList<ItemsModel>& items, const Columns& columns, const RowActions& actions);

// The row dialogs. An item without units warns; one without add-ons says so
// (emptyAddonsWarns: as a warning, otherwise as a notice).
void showUnits(const ItemsModel& item, QWidget* from);
void showAddons(const ItemsModel& item, bool emptyAddonsWarns, QWidget* from);

}  // namespace ItemsListParts
