#pragma once

#include "core/class/controller.h"

#include <QString>
#include <QStringList>

class Preferences;

// The printing preferences as the Printing panel edits them: loaded when the
// settings route opens, held here while the user changes them, and written
// only by the settings screen's Save. Both systems' controllers share it.
class PrintingSettingsController : public Controller {
    Q_OBJECT
public:
    static constexpr int kMinCopies = 1;
    static constexpr int kMaxCopies = 10;

    explicit PrintingSettingsController(QObject* parent = nullptr);

    // Reads every key on its own: a missing key, or one whose stored text is
    // not of the key's kind, gives that key's unset value and leaves the
    // others as stored, so a later Save never overwrites good values because
    // of one bad one.
    void loadSettings();
    // Writes the twelve printing keys, one after the other, in the order the
    // readers expect. False when the preferences file cannot be written.
    bool saveSettings();

    void incrementCopies();
    void decrementCopies();
    void incrementA4Copies();
    void decrementA4Copies();

    QString printerType() const { return m_printerType; }
    QString paperSize() const { return m_paperSize; }
    bool autoPrint() const { return m_autoPrint; }
    bool printerConfigured() const { return m_printerConfigured; }
    const QStringList& thermalPaperSizes() const { return m_thermalPaperSizes; }
    QString thermalPaperSize() const { return m_thermalPaperSize; }
    bool printCashierCopy() const { return m_printCashierCopy; }
    int numberOfA4Copies() const { return m_numberOfA4Copies; }
    bool enableDepartmentPrinting() const { return m_enableDepartmentPrinting; }
    int numberOfCopies() const { return m_numberOfCopies; }
    bool printCustomerCopyFirst() const { return m_printCustomerCopyFirst; }
    QString bluetoothPrinterAddress() const { return m_bluetoothPrinterAddress; }
    QString bluetoothPrinterName() const { return m_bluetoothPrinterName; }
    bool isBluetoothConnected() const { return m_isBluetoothConnected; }

    void setPrinterType(const QString& v);
    void setPaperSize(const QString& v);
    void setAutoPrint(bool v);
    void setThermalPaperSize(const QString& v);
    void setPrintCashierCopy(bool v);
    void setEnableDepartmentPrinting(bool v);
    void setPrintCustomerCopyFirst(bool v);

private:
    template <class T> void assign(T& field, const T& v) {
        if (field == v) return;
        field = v;
        Q_EMIT changed();
    }

    QString m_printerType = QStringLiteral("PDF");
    QString m_paperSize = QStringLiteral("A4");
    bool m_autoPrint = false;
    bool m_printerConfigured = false;
    const QStringList m_thermalPaperSizes{QStringLiteral("58mm"), QStringLiteral("80mm")};
    QString m_thermalPaperSize = QStringLiteral("58mm");
    bool m_printCashierCopy = true;
    int m_numberOfA4Copies = 1;
    bool m_enableDepartmentPrinting = false;
    int m_numberOfCopies = 1;
    bool m_printCustomerCopyFirst = true;
    QString m_bluetoothPrinterAddress;
    QString m_bluetoothPrinterName;
    bool m_isBluetoothConnected = false;
};
