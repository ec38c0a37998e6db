#pragma once

#include <QDialog>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QFrame;
class QToolButton;
class QVBoxLayout;

// An id's text as an integer; 0 when missing or not an integer.
qint64 statementInt(const QVariant& value);

// The modal dialog in which the user pairs one payment on account with one
// unpaid invoice of the same party. It reads and writes nothing itself.
class LinkPaymentDialog : public QDialog {
    Q_OBJECT
public:
    using ListDone = std::function<void(const QVariantList&)>;
    using Loader = std::function<void(ListDone)>;
    using LinkOp = std::function<void(qint64 paymentId, qint64 invoiceId, std::function<void(bool)> done)>;

    LinkPaymentDialog(bool ar, Loader paymentsLoader, Loader invoicesLoader, LinkOp link, std::function<void()> onSuccess,
                      QWidget* parent = nullptr);

    QListWidget* paymentsList() const { return m_payments; }
    QListWidget* invoicesList() const { return m_invoices; }
    QPushButton* linkButton() const { return m_link; }
    QPushButton* cancelButton() const { return m_cancel; }
    QToolButton* closeButton() const { return m_close; }
    QLabel* overpaymentNote() const { return m_note; }
    bool isLoading() const { return m_loading; }
    bool isLinking() const { return m_linking; }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void _load();
    void _fill();
    void _refresh();
    void _link();

    bool m_ar;
    Loader m_paymentsLoader, m_invoicesLoader;
    LinkOp m_linkOp;
    std::function<void()> m_onSuccess;
    bool m_loading = true;
    bool m_linking = false;
    QVariantList m_paymentRows, m_invoiceRows;
    int m_selectedPayment = -1, m_selectedInvoice = -1;
    QFrame* m_card = nullptr;
    QWidget* m_spinner = nullptr;
    QWidget* m_panels = nullptr;
    QListWidget* m_payments = nullptr;
    QListWidget* m_invoices = nullptr;
    QLabel* m_paymentsEmpty = nullptr;
    QLabel* m_invoicesEmpty = nullptr;
    QLabel* m_note = nullptr;
    QPushButton* m_link = nullptr;
    QPushButton* m_cancel = nullptr;
    QToolButton* m_close = nullptr;
};

// Opens the dialog over from's window; it deletes itself when closed.
LinkPaymentDialog* showLinkPaymentDialog(QWidget* from, bool ar, LinkPaymentDialog::Loader invoicesLoader,
                                         LinkPaymentDialog::Loader paymentsLoader, LinkPaymentDialog::LinkOp link,
                                         std::function<void()> onSuccess);

// The bad-debt write-off of a customer: amount (checked against the current
// debt), reason, the automatic-entry switch, and the submit.
class WriteOffDialog : public QDialog {
    Q_OBJECT
public:
    using Submit = std::function<void(const std::optional<QString>& reason, double amount, std::function<void(bool)> done)>;

    WriteOffDialog(bool ar, const QString& customerName, double currentDebt, Submit submit, QWidget* parent = nullptr);

    QLineEdit* amountField() const { return m_amount; }
    QPlainTextEdit* reasonField() const { return m_reason; }
    QPushButton* fullBalanceButton() const { return m_full; }
    QPushButton* submitButton() const { return m_submit; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* errorLabel() const { return m_error; }
    QLabel* infoLabel() const { return m_info; }
    bool isSaving() const { return m_saving; }

    // The submit's checks; empty when the amount may go.
    static QString amountProblem(const QString& text, double currentDebt, bool ar);

    // Escape does nothing while saving: the dialog closes when the write-off answers.
    void reject() override {
        if (!m_saving) QDialog::reject();
    }

private:
    void _submit();
    void _setError(const QString& text);

    bool m_ar;
    double m_debt;
    Submit m_onSubmit;
    bool m_saving = false;
    QLabel* m_info = nullptr;
    QLineEdit* m_amount = nullptr;
    QPushButton* m_full = nullptr;
    QLabel* m_error = nullptr;
    QPlainTextEdit* m_reason = nullptr;
    QPushButton* m_submit = nullptr;
    QPushButton* m_cancel = nullptr;
};

WriteOffDialog* showWriteOffDialog(QWidget* from, bool ar, const QString& customerName, double currentDebt,
                                   WriteOffDialog::Submit submit);
