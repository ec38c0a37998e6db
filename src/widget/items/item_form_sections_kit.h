#pragma once

#include <QString>

#include <optional>

class ItemSectionCard;
class ItemFormController;
class QWidget;

// The column of cards both systems' item add and edit forms show under the
// names: branch (when given), category, units, add-ons, barcode and picture,
// each card only while its section switch is on.
namespace ItemFormSectionsKit {

struct Parts {
    QWidget* branchPicker = nullptr;
    QWidget* categoryPicker = nullptr;
    QWidget* barcodeCard = nullptr;  // deleted when barcodes are off
    // The picture card shows storedImage as the current picture, or puts
    // storedImageRow (deleted when pictures are off) above its picker.
    std::optional<QString> storedImage = std::nullopt;
    QWidget* storedImageRow = nullptr;
};

QWidget* sections(ItemFormController* form, const Parts& parts);
// The edit forms' barcode card: the field alone, without the generator.
ItemSectionCard* editBarcodeCard(ItemFormController* form);

}  // namespace ItemFormSectionsKit
