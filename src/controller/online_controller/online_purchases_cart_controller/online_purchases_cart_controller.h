#pragma once

#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "controller/purchases/purchase_cart_base.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"
#include "data/model/company_info_model.h"

#include <functional>
#include <optional>

// The purchase being entered on the online purchase entry page (the lines,
// amounts and stored copy are the shared purchase cart's), stored on the
// company server by one POST. A save checks the cart, the branch and the
// default cash box's balance first, and posts through the sale's retry
// guard (its own mark), so a purchase whose answer never came is looked up
// in the server's invoice list before it is sent again. After a stored
// purchase: the print step (Save and Print), the automatic journal request,
// the success dialog and the emptied cart, in that order, whatever the
// print did; a print failure is told after them.
class OnlinePurchasesCartController : public PurchaseCartBase {
    Q_OBJECT
public:
    static inline const QString kPendingKey = QStringLiteral("purchases_pending_post");

    // How a print ended: printed (no failure), failed (why), or its dialog
    // closed without printing or saving (cancelled: no paper, no failure).
    // A failure's text alone is an end, so a step may answer ended(why).
    struct PrintEnd {
        QString failure{};
        bool cancelled = false;
        PrintEnd(QString why = {}) : failure(std::move(why)) {}  // NOLINT(google-explicit-constructor)
        static PrintEnd cancel() {
            PrintEnd end;
            end.cancelled = true;
            return end;
        }
        bool printed() const { return failure.isEmpty() && !cancelled; }
    };
    // Prints a stored purchase; ended says how it ended ("" when printed).
    using PrintStep = std::function<void(const PurchaseInvoiceSnapshot&, std::function<void(const PrintEnd& end)> ended)>;

    explicit OnlinePurchasesCartController(QObject* parent = nullptr);
    ~OnlinePurchasesCartController() override;

    // The company record (not awaited), the branch warning, the tax percent
    // ("15" with tax on) and the stored lines.
    void onInit() override;
    void checkBranchAvailability();
    void loadCompanyInfo();
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_companyInfo; }

    void saveInvoice() override;
    void saveAndPrintInvoice() override;
    // The success dialog's print: the stored copy, through the print step.
    void printSaved() const override;

    // The print slot (the printed purchase registers one); unset, printing
    // fails with a notice and the stored purchase stands.
    void setPrintStep(PrintStep step) { m_printStep = std::move(step); }
    // The printed purchase's step for this cart, with its company record;
    // it does nothing once the cart is gone.
    PrintStep printedCopyStep();
    static QString currentBranchId();

    // The cash-box check of a save: answers through decided(true/false);
    // shows its own refusal. Skipped by "allow_negative_balance" and credit.
    void _checkDefaultLiquidBalanceOnline(const QString& branchId, std::function<void(bool)> decided);
    // The default cash box's balance as the server last told it.
    std::optional<double> payingBoxBalance() const override { return m_payingBox; }
    void refreshPayingBox() override;

    OnlinePurchaseInput purchaseInput() const;
    const OnlineSaleGuard& guard() const { return m_guard; }
    OnlinePurchasesInvoiceData& data() { return m_data; }


protected:
    bool dropsSupplierOnClear() const override { return true; }
    void _clearCartFromPrefs() const override;

private:
    void save(bool print);
    void post(bool print);
    void afterSave(const PurchaseInvoiceSnapshot& sent, const QString& invoiceId, bool print);
    void finishSaved(const PurchaseInvoiceSnapshot& saved, bool print, const PrintEnd& printEnd);
    void postJournal(const PurchaseInvoiceSnapshot& saved, const QString& branchId);
    void showSuccessDialog(const QString& invoiceId, bool printed, const QString& method, double finalAmount);
    void endSaving();

    OnlinePurchasesInvoiceData m_data;
    OnlineSaleGuard m_guard;
    std::optional<CompanyInfoModel> m_companyInfo;
    PrintStep m_printStep;
    bool m_checking = false;
    bool m_dropMarkWithCart = false;
    std::optional<double> m_payingBox;
};
