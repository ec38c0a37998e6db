/*
 * Translates between combo box entries and optional filter values, with an empty entry value
 * meaning no filter. A refill ends in the same selection step that callers can run alone.
 */
#include "widget/warehouse/warehouse_filter_choices.h"

#include "core/localization/my_translation.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace WarehouseFilterChoices {

std::optional<QString> at(const QComboBox* box, int index) {
    const QString v = box->itemData(index).toString();
    return v.isEmpty() ? std::nullopt : std::optional<QString>(v);
}

void show(QComboBox* box, const std::optional<QString>& value) {
    const QSignalBlocker block(box);
    // findData gives -1 for an unlisted value, and the next line turns that into 0, so entry 0 has
    // to be "All".
    const int found = value && !value->isEmpty() ? box->findData(*value) : 0;
    box->setCurrentIndex(found < 0 ? 0 : found);
}

void fillBranches(QComboBox* box, const QList<BranchesModel>& branches, const std::optional<QString>& chosen) {
    {
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(txt("97"), QString());
        for (const BranchesModel& b : branches)
            box->addItem(translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString())), b.id.value_or(QString()));
    }
    show(box, chosen);
}

}  // namespace WarehouseFilterChoices
