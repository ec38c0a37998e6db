#pragma once

#include <QString>

// Names of the preferences the settings screens write, with the value each
// reader of these screens takes while a key was never written. Readers in
// other features keep their own unset values (the sales entry reads
// use_barcode as off).
namespace SettingsKeys {

// General panel: every switch counts as on while unset.
inline const QString showImages = QStringLiteral("show_images");
inline const QString useBarcode = QStringLiteral("use_barcode");
inline const QString useUnits = QStringLiteral("use_units");
inline const QString useFixedPrice = QStringLiteral("use_fixed_price");
inline const QString useAdditions = QStringLiteral("use_additions");
inline const QString useCustomKeyboard = QStringLiteral("use_custom_keyboard");
inline const QString useStamp = QStringLiteral("use_stamp");
inline const QString useInvoiceBarcode = QStringLiteral("use_invoice_barcode");
inline const QString sessionLockEnabled = QStringLiteral("session_lock_enabled");
inline const QString selectedCountry = QStringLiteral("selected_country");

// Card payment section: switches off while unset; the three key texts live
// in the secret store under these names, never in the preferences file.
inline const QString moyasarEnabled = QStringLiteral("moyasar_enabled");
inline const QString moyasarSecretKey = QStringLiteral("moyasar_secret_key");
inline const QString stripeEnabled = QStringLiteral("stripe_enabled");
inline const QString stripePubKey = QStringLiteral("stripe_pub_key");
inline const QString stripeSecretKey = QStringLiteral("stripe_secret_key");
inline const QString nfcEnabled = QStringLiteral("nfc_enabled");

// Printing keys held until Save.
inline const QString printerType = QStringLiteral("printer_type");
inline const QString paperSize = QStringLiteral("paper_size");
inline const QString thermalPaperSize = QStringLiteral("thermal_paper_size");
inline const QString autoPrint = QStringLiteral("auto_print");
inline const QString printerConfigured = QStringLiteral("printer_configured");
inline const QString enableDepartmentPrinting = QStringLiteral("enable_department_printing");
inline const QString numberOfCopies = QStringLiteral("number_of_copies");
inline const QString numberOfA4Copies = QStringLiteral("number_of_a4_copies");
inline const QString printCustomerCopyFirst = QStringLiteral("print_customer_copy_first");
inline const QString printCashierCopy = QStringLiteral("print_cashier_copy");
inline const QString bluetoothPrinterAddress = QStringLiteral("bluetooth_printer_address");
inline const QString bluetoothPrinterName = QStringLiteral("bluetooth_printer_name");

// Printing keys the Printing panel writes at once.
inline const QString printReturnPolicy = QStringLiteral("print_return_policy");
inline const QString invoiceTemplateType = QStringLiteral("invoice_template_type");

// Inventory panel: negative stock off and the alert on while unset; the
// threshold field shows "10" while unset.
inline const QString allowNegativeStock = QStringLiteral("allow_negative_stock");
inline const QString lowStockWarning = QStringLiteral("low_stock_warning");
inline const QString lowStockThreshold = QStringLiteral("low_stock_threshold");

// Accounting panel: the journal switches on and negative balance off while
// unset; a default cost center of 0, like an unset one, means none.
inline const QString journalOnInvoice = QStringLiteral("journal_on_invoice");
inline const QString journalAutoEnabled = QStringLiteral("journal_auto_enabled");
inline const QString allowNegativeBalance = QStringLiteral("allow_negative_balance");
inline const QString defaultSalesCostCenter = QStringLiteral("default_sales_cost_center");
inline const QString defaultPurchasesCostCenter = QStringLiteral("default_purchases_cost_center");
inline const QString defaultSalaryCostCenter = QStringLiteral("default_salary_cost_center");

// Session and setup keys the General panel reads.
inline const QString userType = QStringLiteral("userType");
inline const QString branchId = QStringLiteral("branch_id");
inline const QString linkZatca = QStringLiteral("link_zatca");

}  // namespace SettingsKeys
