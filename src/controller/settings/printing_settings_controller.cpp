/*
 * Moves the printing settings between the preferences and the held fields that the panel edits.
 * eachStoredSetting is the one list of key, field and unset value; loadSettings and saveSettings
 * walk it with their own visitors, and the storedOr and store overloads are picked by the field's
 * type. onInit starts the load, after the branch state where there is one. The setters and copy
 * steps change held values only, so nothing they do is kept until saveSettings runs.
 */
#include "controller/settings/printing_settings_controller.h"

#include "controller/branches/branches_mixin.h"

#include "core/constant/settings_keys.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"

#include <QFileInfo>
#include <QMetaType>
#include <QPointer>

#include <optional>
#include <type_traits>

namespace {

// The stored text of key, or nothing when the key is missing or holds
// something else than one text (a hand-edited "a, b" reads back as a list).
std::optional<QString> storedPrintingText(const Preferences& p, const QString& key) {
    if (!p.contains(key)) return std::nullopt;
    const QVariant v = p.value(key);
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return v.toString();
}

// A setting read back as its field's type: the value when it reads as one,
// unset otherwise.
QString storedOr(const Preferences& p, const QString& key, const QString& unset) {
    return storedPrintingText(p, key).value_or(unset);
}

// Only the exact words "true" and "false" count; a stored "True" or "1" gives the unset value.
bool storedOr(const Preferences& p, const QString& key, bool unset) {
    const std::optional<QString> s = storedPrintingText(p, key);
    if (!s) return unset;
    if (*s == QLatin1String("true")) return true;
    if (*s == QLatin1String("false")) return false;
    return unset;
}

// Spaces around the number are accepted, so " 3 " reads as 3, while "3x", an empty text or a
// number too large for int gives the unset value.
int storedOr(const Preferences& p, const QString& key, int unset) {
    const std::optional<QString> s = storedPrintingText(p, key);
    if (!s) return unset;
    bool ok = false;
    const int n = s->trimmed().toInt(&ok);
    return ok ? n : unset;
}

void store(Preferences& p, const QString& key, const QString& v) { p.setString(key, v); }
// The bool overload has to exist beside the int one: without it a switch would convert to int and
// be written as a number, which the bool storedOr does not read back.
void store(Preferences& p, const QString& key, bool v) { p.setBool(key, v); }
void store(Preferences& p, const QString& key, int v) { p.setInt(key, v); }

}  // namespace

// The field is passed by reference, so a visitor can fill it or just read it. A setting added here
// is loaded and saved with no other change, provided its type has a storedOr and a store overload.
// The body is in this source file, so the calls that instantiate it belong here too.
template <class Visit>
void PrintingSettingsController::eachStoredSetting(Visit visit) {
    namespace K = SettingsKeys;
    visit(K::printerType, m_printerType, QStringLiteral("PDF"));
    visit(K::paperSize, m_paperSize, QStringLiteral("A4"));
    visit(K::autoPrint, m_autoPrint, false);
    visit(K::enableDepartmentPrinting, m_enableDepartmentPrinting, false);
    visit(K::numberOfCopies, m_numberOfCopies, 1);
    visit(K::printCustomerCopyFirst, m_printCustomerCopyFirst, true);
    visit(K::printerConfigured, m_printerConfigured, false);
    visit(K::thermalPaperSize, m_thermalPaperSize, QStringLiteral("58mm"));
    visit(K::printCashierCopy, m_printCashierCopy, true);
    visit(K::numberOfA4Copies, m_numberOfA4Copies, 1);
    visit(K::bluetoothPrinterAddress, m_bluetoothPrinterAddress, QString());
    visit(K::bluetoothPrinterName, m_bluetoothPrinterName, QString());
}

PrintingSettingsController::PrintingSettingsController(std::unique_ptr<SettingsStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    // Whether m_branches exists is decided once, here; onInit tests the pointer and does not ask
    // the store again.
    if (m_store->branches()) m_branches = std::make_unique<BranchesMixin>(this);
}

PrintingSettingsController::~PrintingSettingsController() = default;

void PrintingSettingsController::onInit() {
    if (!m_branches) {
        loadSettings();
        return;
    }
    // The branch state may be ready only after the screen has closed; nothing is loaded then.
    QPointer<PrintingSettingsController> self(this);
    m_branches->ensureBranchesInitialized([self] {
        if (self) self->loadSettings();
    });
}

void PrintingSettingsController::loadSettings() {
    const Preferences& p = prefs();
    eachStoredSetting([&p](const QString& key, auto& field, const auto& unset) {
        // The unset value is converted to the field's own type, so that the overload matches the
        // field: text for a QString, the two words for a bool, a number for an int.
        field = storedOr(p, key, std::decay_t<decltype(field)>(unset));
    });
    // The fields were set directly, not through assign, so this one signal announces the whole
    // load. The printer check comes after it because it depends on the loaded address, and it may
    // emit once more if the connection flag changes.
    Q_EMIT changed();
    if (!m_bluetoothPrinterAddress.isEmpty()) checkBluetoothConnection();
}

bool PrintingSettingsController::saveSettings() {
    Preferences& p = prefs();
    eachStoredSetting([&p](const QString& key, const auto& field, const auto&) { store(p, key, field); });
    // Each write syncs the file; a file that cannot be written is the one
    // failure that leaves the user's values unsaved.
    return QFileInfo(p.filePath()).isWritable();
}

// The limit is tested before the step: 9 goes to 10, and at 10 the call changes nothing and emits
// nothing. The other three steps work the same way, with 1 as the lower end.
void PrintingSettingsController::incrementCopies() {
    if (m_numberOfCopies < kMaxCopies) assign(m_numberOfCopies, m_numberOfCopies + 1);
}
void PrintingSettingsController::decrementCopies() {
    if (m_numberOfCopies > kMinCopies) assign(m_numberOfCopies, m_numberOfCopies - 1);
}
void PrintingSettingsController::incrementA4Copies() {
    if (m_numberOfA4Copies < kMaxCopies) assign(m_numberOfA4Copies, m_numberOfA4Copies + 1);
}
void PrintingSettingsController::decrementA4Copies() {
    if (m_numberOfA4Copies > kMinCopies) assign(m_numberOfA4Copies, m_numberOfA4Copies - 1);
}

// Setting the value already held emits nothing, so a redraw that writes the same values back into
// these setters does not set off another one.
void PrintingSettingsController::setPrinterType(const QString& v) { assign(m_printerType, v); }
void PrintingSettingsController::setPaperSize(const QString& v) { assign(m_paperSize, v); }
void PrintingSettingsController::setAutoPrint(bool v) { assign(m_autoPrint, v); }
void PrintingSettingsController::setThermalPaperSize(const QString& v) { assign(m_thermalPaperSize, v); }
void PrintingSettingsController::setPrintCashierCopy(bool v) { assign(m_printCashierCopy, v); }
void PrintingSettingsController::setEnableDepartmentPrinting(bool v) { assign(m_enableDepartmentPrinting, v); }
void PrintingSettingsController::setPrintCustomerCopyFirst(bool v) { assign(m_printCustomerCopyFirst, v); }
