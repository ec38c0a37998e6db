#pragma once

#include "data/model/cart_items_model.h"
#include "data/model/customers_model.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class SalesCartBase;
class PaymentService;

// A sale paid by card through a payment link: the link is made for the
// cart's final amount, shown as a QR code on the customer display, and the
// sale is saved once the gateway reports it paid.
//
// What is saved is the sale the link was made for: the cart as it was when
// the link was created, as a card sale (cash, "network_payment") with the
// paid amount received. If the cashier has meanwhile changed the cart, that
// sale is saved all the same and the cart keeps its new lines. The success
// message comes only after the save; a payment that could not be saved, or
// whose wait was given up, is reported (and logged) with its payment id so
// that it can be found again.
class CardPaymentFlow : public QObject {
    Q_OBJECT
public:
    // How the flow reaches the payment dialog it was started from; any of
    // them may be empty.
    struct DialogHooks {
        std::function<void()> redraw;
        std::function<bool()> isOpen;
        std::function<void()> close;
    };

    // service: the registered PaymentService when null.
    explicit CardPaymentFlow(SalesCartBase* cart, PaymentService* service = nullptr,
                             QObject* parent = nullptr);

    // The cart's own flow, made on first use: it lives with the cart, so a
    // wait goes on after the payment dialog that started it has closed.
    static CardPaymentFlow* of(SalesCartBase* cart);

    bool paymentInProgress() const { return m_inProgress; }
    const std::optional<QString>& paymentLinkId() const { return m_linkId; }

    void _startElectronicPayment(DialogHooks hooks);
    void cancel();

    // The payment dialog's block.
    bool blockShown() const;
    QString blockText() const;
    bool blockEnabled() const { return !m_inProgress; }
    bool blockBusy() const { return m_inProgress; }
    bool showsCancel() const { return m_inProgress && m_linkId.has_value(); }
    static QString cancelText();

    void _sendQrToDisplay(const QString& url, double amount) const;
    void _sendThankYouToDisplay() const;

Q_SIGNALS:
    void stateChanged();
    // The wait's last status once the flow is over ("paid" also when the
    // save failed; see saved()).
    void finished(const QString& status);

private:
    struct SaleCopy {
        QList<CartItemsModel> lines;
        std::optional<CustomersModel> customer;
        QString customerName;
        QString discountText;
        bool changeDiscount = false;
        bool taxEnabled = true;
        QString taxText;
        bool taxInclusive = false;
        QString deliveryText;
        QString paymentMethod;
        QString paymentKind;
        QString receivedText;
    };
    static SaleCopy copyOf(const SalesCartBase& cart);
    static void restore(SalesCartBase& cart, const SaleCopy& copy);

    PaymentService* service() const;
    void setState(bool inProgress, std::optional<QString> linkId);
    void redraw();
    void onWaitEnded(const QString& id, const QString& status);
    void settle(const QString& id, const QString& status);
    bool savePaidSale(const QString& id);

    QPointer<SalesCartBase> m_cart;
    QPointer<PaymentService> m_service;
    DialogHooks m_hooks;
    bool m_inProgress = false;
    std::optional<QString> m_linkId;
    SaleCopy m_sale;
    QByteArray m_saleLines;
    double m_amount = 0;
};
