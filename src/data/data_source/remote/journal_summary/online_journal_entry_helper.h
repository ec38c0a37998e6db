#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// Named arguments of the voucher summaries.
struct OnlineReceiptVoucherExtras {
    QString payerId{};
    std::optional<qint64> costCenterId{};
    QString incomeAccountId{};
};
struct OnlinePaymentVoucherExtras {
    std::optional<qint64> costCenterId{};
    QString expenseAccountId{};
    std::optional<double> netAmount{};
    double taxAmount = 0;
};

// Summaries of automatic entries sent to the company server, which builds
// the lines itself, each sent once (DocumentSteps::sendSummary).
// Nothing here tests a switch or queues. Every
// field goes as text: amounts with a fractional part (100 as "100.0"), an
// absent id as empty text. The answer goes to `done` (dropped when receiver
// is gone); a failure is also written to the error log with its kind and
// reference.
class OnlineJournalEntryHelper {
public:
    struct Outcome {
        bool ok = false;
        QString error;  // "فشل الاتصال بالسيرفر", the server's message, or "فشل إنشاء القيد"
    };
    using Done = std::function<void(const Outcome&)>;

    using ReceiptVoucherExtras = OnlineReceiptVoucherExtras;
    using PaymentVoucherExtras = OnlinePaymentVoucherExtras;

    static void createSalesInvoiceEntry(const QString& branchId, std::optional<qint64> costCenterId,
                                        std::optional<qint64> customerId, const QString& invoiceId,
                                        const QString& paymentMethod, const QString& userId, double netSales,
                                        double tax, double finalTotal, QObject* receiver, Done done,
                                        double exchangeAmount = 0);
    static void createReceiptVoucherEntry(const QString& bankId, const QString& branchId,
                                          const QString& paymentSource, const QString& paymentMethod,
                                          const QString& treasuryId, const QString& userId, double amount,
                                          const QString& voucherId, QObject* receiver, Done done,
                                          const ReceiptVoucherExtras& extras = {});
    static void createPurchaseInvoiceEntry(const QString& branchId, std::optional<qint64> costCenterId,
                                           const QString& invoiceId, const QString& paymentMethod,
                                           std::optional<qint64> supplierId, const QString& userId,
                                           double netAmount, double taxAmount, double finalAmount,
                                           QObject* receiver, Done done);
    static void createPaymentVoucherEntry(const QString& bankId, const QString& branchId,
                                          const QString& expenseType, const QString& paymentMethod,
                                          const QString& paymentTarget, const QString& treasuryId, double amount,
                                          const QString& userId, const QString& voucherId, QObject* receiver,
                                          Done done, const PaymentVoucherExtras& extras = {});
    // The fields createPurchaseInvoiceEntry sends.
    static QVariantMap purchaseInvoiceEntryFields(const QString& branchId, std::optional<qint64> costCenterId,
                                                  const QString& invoiceId, const QString& paymentMethod,
                                                  std::optional<qint64> supplierId, const QString& userId,
                                                  double netAmount, double taxAmount, double finalAmount);
    // The fields createReceiptVoucherEntry sends, as paymentVoucherEntryFields.
    static QVariantMap receiptVoucherEntryFields(const QString& bankId, const QString& branchId,
                                                 const QString& paymentSource, const QString& paymentMethod,
                                                 const QString& treasuryId, const QString& userId, double amount,
                                                 const QString& voucherId, const ReceiptVoucherExtras& extras = {});
    // The fields createPaymentVoucherEntry sends (a voucher's summary kept
    // as a step of its document, its number "{{n}}" until that step is stored).
    static QVariantMap paymentVoucherEntryFields(const QString& bankId, const QString& branchId,
                                                 const QString& expenseType, const QString& paymentMethod,
                                                 const QString& paymentTarget, const QString& treasuryId, double amount,
                                                 const QString& userId, const QString& voucherId,
                                                 const PaymentVoucherExtras& extras = {});
    static void createSalaryEntry(const QString& branchId, std::optional<qint64> costCenterId, qint64 employeeId,
                                  const QString& payingAccountId, qint64 salaryId, const QString& userId,
                                  double grossAmount, double netAmount, QObject* receiver, Done done);

    // Sends one summary to the automatic-entry endpoint, once.
    static void _post(const QVariantMap& fields, QObject* receiver, Done done);
    // 100 -> "100.0", 2500.5 -> "2500.5".
    static QString amountText(double value);
};
