#pragma once

#include "core/table/table_row.h"
#include "data/model/items_model.h"
#include "widget/items/barcode_copies_dialog.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class CustomDataTable;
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
// The page's column under its status view: toolbar, filters and the table.
QWidget* listContent(QWidget* toolbar, QWidget* filters, CustomDataTable* table);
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

// The table rows of items, each keyed by its position, the cells that are
// the same on every row made once.
class RowBuilder {
public:
    RowBuilder(const Columns& columns, const RowActions& actions);
    TableRow row(const ItemsModel& item, int key) const;

private:
    Columns m_columns;
    TableCell m_image;
    TableCell m_units;
    TableCell m_addons;
    TableCell m_edit;
    TableCell m_delete;
    std::function<void(const QVariant&)> m_print;
    QString m_printTip;
};

QList<TableRow> rows(const QList<ItemsModel>& items, const Columns& columns, const RowActions& actions);

// The row dialogs. An item without units warns; one without add-ons says so
// (emptyAddonsWarns: as a warning, otherwise as a notice).
void showUnits(const ItemsModel& item, QWidget* from);
void showAddons(const ItemsModel& item, bool emptyAddonsWarns, QWidget* from);

// The list's item at row key p (with its units and add-ons), or nothing (a
// gone list, a stale row).
template <class List>
const ItemsModel* itemAt(const QPointer<List>& list, int p) {
    return list ? list->itemAt(p) : nullptr;
}

// A row's label button: the list prints the row's barcode, names and id.
template <class List>
std::function<void(int)> printBarcodeAction(List* list) {
    return [guard = QPointer<List>(list)](int p) {
        if (const ItemsModel* m = itemAt(guard, p))
            guard->printBarcodeWithOptions(m->itemsBarcode.value_or(QString()), m->itemsNameAr.value_or(QString()),
                                           m->itemsNameEn.value_or(QString()), m->itemsId.value_or(QString()));
    };
}

// When the list asks how many labels to print, the copies dialog opens over
// page and its answer prints them.
template <class List>
void offerBarcodeCopies(List* list, QWidget* page) {
    const auto ask = [guard = QPointer<List>(list), page](const BarcodeLabel& label, int start) {
        BarcodeCopiesDialog::showFor(
            label, start,
            [guard, label](int copies) {
                if (guard) guard->printLabels(label, copies);
            },
            page);
    };
    QObject::connect(list, &List::barcodeCopiesRequested, page, ask);
}

}  // namespace ItemsListParts
