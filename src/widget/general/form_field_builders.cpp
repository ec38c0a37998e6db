/*
 * Makes the row items that need no template, and marks those that share their row's width.
 */
#include "widget/general/form_field_builders.h"

#include <QWidget>

namespace FormFieldBuilding {

QWidget* shareRow(QWidget* item) {
    if (!item) return item;
    // FormScreen::buildFormRow reads this property by the same name; an unmarked element keeps its
    // own width there.
    item->setProperty("kitRowShare", true);
    return item;
}

QWidget* datePicker(const QString& placeholder, const QString& label, std::function<void(const QDate&)> onPicked,
                    std::optional<QDate> date, DateValidator validator, bool readOnly) {
    return shareRow(new DateField(label, placeholder, date, std::move(onPicked), std::move(validator), readOnly));
}

}  // namespace FormFieldBuilding
