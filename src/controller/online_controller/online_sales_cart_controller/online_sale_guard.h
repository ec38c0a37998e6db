#pragma once

#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Posts a sale so that a retry never records it twice. Before the request
// goes out a mark of the sale (time, branch, amounts, method, customer) is
// stored beside the cart, in a small file of its own next to the preferences
// file ("<markKey>.json": written whole to a new file, flushed to the disk
// once and renamed over the old one, so a stop at any moment leaves the old
// mark or the new one, never a part; the preferences file with the cart is
// not rewritten for it); a refusal removes it, and an accepted sale's
// caller removes it (clearPending) once its cart is emptied. A sale whose answer
// never came (no reply, the time limit, a body that is no JSON) leaves the
// mark, and the next post under it first reads the server's invoice list:
// an invoice made since the mark with the same amounts, method and customer
// is offered as this sale instead of posting it again.
class OnlineSaleGuard {
public:
    // Minutes of difference allowed between this computer's clock and the
    // server's when invoices are compared with a mark.
    static constexpr int kClockSlackSeconds = 5 * 60;

    struct Mark {
        QDateTime at;
        QString branchId;
        double totalAmount = 0;
        double taxAmount = 0;
        double finalAmount = 0;
        QString paymentMethod;
        QString customerName;
    };

    struct Outcome {
        enum class Kind { Saved, CreditLimit, Refused, NoAnswer, Cancelled };
        Kind kind = Kind::NoAnswer;
        QString invoiceId;
        QString message;
        bool matchedEarlier = false;  // the invoice was found, nothing was posted
        int httpStatus = 0;
        QByteArray body;
    };
    using Done = std::function<void(const Outcome&)>;

    // markKey: names the mark's file (one per cart); earlier versions kept
    // the mark under this preference key, which is still read and removed.
    OnlineSaleGuard(OnlineSalesInvoiceData* data, QString markKey) : m_data(data), m_key(std::move(markKey)) {}

    std::optional<Mark> pending() const;
    void setPending(const OnlineSaleInput& sale, const QDateTime& at = QDateTime::currentDateTime()) const;
    void clearPending() const;
    // The mark's file.
    QString markPath() const;

    // An invoice of the list that is the marked sale.
    static bool matches(const Mark& mark, const OnlineInvoiceRow& row);

    // The whole road: the look-up under a mark, the question, the post. On
    // Saved the mark stays until the caller's clearPending.
    void submit(const OnlineSaleInput& sale, QObject* receiver, Done done) const;

private:
    void post(const OnlineSaleInput& sale, QObject* receiver, Done done) const;
    void lookUp(const Mark& mark, const OnlineSaleInput& sale, QObject* receiver, Done done) const;

    OnlineSalesInvoiceData* m_data;
    QString m_key;
};
