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

    // Sends the document once; its reply read as a sale's.
    using Poster = std::function<void(QObject* receiver, OnlineSalesInvoiceData::SaleDone done)>;
    // Reads the server's list of such documents.
    using Lister = std::function<void(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done)>;
    using RowReader = std::function<QList<OnlineInvoiceRow>(const QJsonObject& reply)>;
    // The questions' texts, Arabic and English ("%1": the invoice number).
    struct Wording {
        const char* titleAr;
        const char* titleEn;
        const char* uncheckedAr;
        const char* uncheckedEn;
        const char* matchAr;
        const char* matchEn;
        const char* sameAr;
        const char* sameEn;
        const char* newAr;
        const char* newEn;
    };
    static const Wording& saleWording();

    // markKey: names the mark's file (one per cart); earlier versions kept
    // the mark under this preference key, which is still read and removed.
    OnlineSaleGuard(OnlineSalesInvoiceData* data, QString markKey);
    // Any other document guarded the same way (a purchase): its list, how
    // the list's rows read, its mark key and its questions' texts.
    OnlineSaleGuard(Lister list, RowReader rows, QString markKey, const Wording& wording);

    std::optional<Mark> pending() const;
    void setPending(const OnlineSaleInput& sale, const QDateTime& at = QDateTime::currentDateTime()) const;
    void setPending(const Mark& mark) const;
    void clearPending() const;
    // The mark's file.
    QString markPath() const;

    // An invoice of the list that is the marked sale.
    static bool matches(const Mark& mark, const OnlineInvoiceRow& row);

    // The whole road: the look-up under a mark, the question, the post. On
    // Saved the mark stays until the caller's clearPending.
    void submit(const OnlineSaleInput& sale, QObject* receiver, Done done) const;
    // The same for any document: its mark (time left invalid: now) and how
    // it is sent.
    void submit(Mark mark, Poster post, QObject* receiver, Done done) const;

    static Mark markOf(const OnlineSaleInput& sale, const QDateTime& at);

private:
    void post(const Mark& mark, const Poster& poster, QObject* receiver, Done done) const;
    void lookUp(const Mark& pending, const Mark& mark, const Poster& poster, QObject* receiver, Done done) const;

    OnlineSalesInvoiceData* m_data = nullptr;  // the sale's own road
    Lister m_list;
    RowReader m_rows;
    QString m_key;
    const Wording* m_wording;
};
