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

// Session and setup keys the General panel reads.
inline const QString userType = QStringLiteral("userType");
inline const QString branchId = QStringLiteral("branch_id");
inline const QString linkZatca = QStringLiteral("link_zatca");

}  // namespace SettingsKeys
