#pragma once

class QLabel;
class QLineEdit;
class QString;
class QWidget;

// The small pieces the purchase order form and its item picker are built of.
namespace PurchaseOrderFormParts {

QLabel* poErrorLabel(const char* name);
QWidget* poLabelled(const QString& label, QWidget* field, QLabel* error = nullptr, QWidget* trailing = nullptr);
QLineEdit* poDecimalField(const char* name);

}  // namespace PurchaseOrderFormParts
