/*
 * Moves the twelve printing preferences between the preferences store and the fields the panel
 * edits. loadSettings fills the fields through typed readers that fall back key by key, the
 * setters and copy steppers change them in memory through assign, and saveSettings writes them all
 * back. Load before saving: on a fresh object saveSettings would write the initial field values
 * over the stored ones.
 */
#include "controller/local_controller/settings/printing_settings_controller.h"

#include "controller/local_controller/settings/settings_keys.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"

#include <QFileInfo>
#include <QMetaType>

#include <optional>

namespace {

// The stored text of key, or nothing when the key is missing or holds
// something else than one text (a hand-edited "a, b" reads back as a list).
std::optional<QString> storedPrintingText(const Preferences& p, const QString& key) {
    // Asked first so that a missing key stays distinct from a stored empty text, which is returned
    // as a value.
    if (!p.contains(key)) return std::nullopt;
    const QVariant v = p.value(key);
    // The type is checked before converting because toString() on a list of two texts gives an
    // empty string, which would pass for a stored value.
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return v.toString();
}

// Only a missing or non-text value gives unset; a stored empty text is returned as it is.
QString printingTextOr(const Preferences& p, const QString& key, const QString& unset) {
    return storedPrintingText(p, key).value_or(unset);
}

// Only the exact lower-case words count. A stored "0" or "True" gives unset, so for
// printCashierCopy, whose unset value is true, "0" reads as true.
bool printingBoolOr(const Preferences& p, const QString& key, bool unset) {
    const std::optional<QString> s = storedPrintingText(p, key);
    if (!s) return unset;
    if (*s == QLatin1String("true")) return true;
    if (*s == QLatin1String("false")) return false;
    return unset;
}

// Text that is not a whole number gives unset: " 3 " reads as 3, while "3.5" and "abc" give the
// fallback.
int printingIntOr(const Preferences& p, const QString& key, int unset) {
    const std::optional<QString> s = storedPrintingText(p, key);
    if (!s) return unset;
    bool ok = false;
    const int n = s->trimmed().toInt(&ok);
    return ok ? n : unset;
}

}  // namespace

PrintingSettingsController::PrintingSettingsController(QObject* parent) : Controller(parent) {}

// The fallbacks here equal the field initialisers in the header; change both together, or a fresh
// object and one loaded from empty preferences will differ.
void PrintingSettingsController::loadSettings() {
    const Preferences& p = prefs();
    namespace K = SettingsKeys;
    m_printerType = printingTextOr(p, K::printerType, QStringLiteral("PDF"));
    m_paperSize = printingTextOr(p, K::paperSize, QStringLiteral("A4"));
    m_autoPrint = printingBoolOr(p, K::autoPrint, false);
    m_enableDepartmentPrinting = printingBoolOr(p, K::enableDepartmentPrinting, false);
    m_numberOfCopies = printingIntOr(p, K::numberOfCopies, 1);
    m_printCustomerCopyFirst = printingBoolOr(p, K::printCustomerCopyFirst, true);
    m_printerConfigured = printingBoolOr(p, K::printerConfigured, false);
    m_thermalPaperSize = printingTextOr(p, K::thermalPaperSize, QStringLiteral("58mm"));
    m_printCashierCopy = printingBoolOr(p, K::printCashierCopy, true);
    m_numberOfA4Copies = printingIntOr(p, K::numberOfA4Copies, 1);
    m_bluetoothPrinterAddress = printingTextOr(p, K::bluetoothPrinterAddress, QString());
    m_bluetoothPrinterName = printingTextOr(p, K::bluetoothPrinterName, QString());
    // The fields above are set directly rather than through assign, so listeners get one signal
    // after the whole set is in place instead of one per field.
    Q_EMIT changed();
    if (!m_bluetoothPrinterAddress.isEmpty()) checkBluetoothConnection();
}

// Every key is written, changed or not, so a key that was missing or unreadable at load now gets
// its fallback stored.
bool PrintingSettingsController::saveSettings() {
    Preferences& p = prefs();
    namespace K = SettingsKeys;
    p.setString(K::printerType, m_printerType);
    p.setString(K::paperSize, m_paperSize);
    p.setBool(K::autoPrint, m_autoPrint);
    p.setBool(K::enableDepartmentPrinting, m_enableDepartmentPrinting);
    p.setInt(K::numberOfCopies, m_numberOfCopies);
    p.setBool(K::printCustomerCopyFirst, m_printCustomerCopyFirst);
    // No setter exists for this field, so Save writes back the value that loadSettings found.
    p.setBool(K::printerConfigured, m_printerConfigured);
    p.setString(K::thermalPaperSize, m_thermalPaperSize);
    p.setBool(K::printCashierCopy, m_printCashierCopy);
    p.setInt(K::numberOfA4Copies, m_numberOfA4Copies);
    p.setString(K::bluetoothPrinterAddress, m_bluetoothPrinterAddress);
    p.setString(K::bluetoothPrinterName, m_bluetoothPrinterName);
    // Each write syncs the file; a file that cannot be written is the one
    // failure that leaves the user's values unsaved.
    return QFileInfo(p.filePath()).isWritable();
}

// The limit is tested before the step: 9 becomes 10, and at 10 nothing changes and no signal is
// sent.
void PrintingSettingsController::incrementCopies() {
    if (m_numberOfCopies < kMaxCopies) assign(m_numberOfCopies, m_numberOfCopies + 1);
}
void PrintingSettingsController::decrementCopies() {
    if (m_numberOfCopies > kMinCopies) assign(m_numberOfCopies, m_numberOfCopies - 1);
}
void PrintingSettingsController::incrementA4Copies() {
    if (m_numberOfA4Copies < kMaxCopies) assign(m_numberOfA4Copies, m_numberOfA4Copies + 1);
}
// The A4 count is a separate field but shares kMinCopies and kMaxCopies with the other count, so 2
// becomes 1 and 1 stays.
void PrintingSettingsController::decrementA4Copies() {
    if (m_numberOfA4Copies > kMinCopies) assign(m_numberOfA4Copies, m_numberOfA4Copies - 1);
}

// The setters take any value without checking it against a list, and assign emits changed() only
// when the value differs.
void PrintingSettingsController::setPrinterType(const QString& v) { assign(m_printerType, v); }
void PrintingSettingsController::setPaperSize(const QString& v) { assign(m_paperSize, v); }
void PrintingSettingsController::setAutoPrint(bool v) { assign(m_autoPrint, v); }
void PrintingSettingsController::setThermalPaperSize(const QString& v) { assign(m_thermalPaperSize, v); }
void PrintingSettingsController::setPrintCashierCopy(bool v) { assign(m_printCashierCopy, v); }
void PrintingSettingsController::setEnableDepartmentPrinting(bool v) { assign(m_enableDepartmentPrinting, v); }
void PrintingSettingsController::setPrintCustomerCopyFirst(bool v) { assign(m_printCustomerCopyFirst, v); }
