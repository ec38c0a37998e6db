#pragma once

class PurchaseEntryController;
class QWidget;

// Hands a purchase entry page's two line dialogs to its entry controller:
// the add-to-cart dialog (unit chooser, quantity "1", empty price) and the
// line edit dialog, both over `page`, each bringing the barcode input back
// when it closes.
void installPurchaseLineDialogs(QWidget* page, PurchaseEntryController* entry);
