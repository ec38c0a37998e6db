#pragma once

#include "controller/purchases/purchase_cart_base.h"
#include "data/model/company_info_model.h"
#include "data/store/purchases_store.h"

#include <functional>
#include <memory>
#include <optional>

class StoredCartMark;

// The purchase being entered on either system's purchase entry page (the
// lines, amounts and stored copy are the shared purchase cart's), saved
// through its system's store. A save checks the cart, then what the store
// needs (the company's details, a branch, the cash box), then sends it;
// after a stored purchase the cart empties and, with Save and Print, the
// saved copy prints. The local cart keeps a mark with its stored lines that
// the invoice records, so a restart never restores a cart already saved;
// the online one (its store's send-once road keeps its mark) books the
// journal summary, shows its success dialog and empties the cart whatever
// the print did, telling a print failure after them.
class PurchasesCartController : public PurchaseCartBase {
    Q_OBJECT
public:
    // The local cart's mark, stored in the same write as the cart.
    static inline const QString kCartMarkKey = QStringLiteral("purchases_cart_mark");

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
    // Prints a stored online purchase; ended says how it ended.
    using PrintStep = std::function<void(const PurchaseInvoiceSnapshot&, std::function<void(const PrintEnd& end)> ended)>;

    explicit PurchasesCartController(std::unique_ptr<PurchasesStore> store, QObject* parent = nullptr);
    ~PurchasesCartController() override;

    PurchasesStore& store() const { return *m_store; }

    // The tax percent ("15" with tax on) and the stored lines; a stored cart
    // whose mark is already on an invoice is not restored, and the user is
    // told which invoice it became. Online: the company record (not awaited)
    // and the branch warning first.
    void onInit() override;
    void checkBranchAvailability();
    void loadCompanyInfo();
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_companyInfo; }
    void _clearCartFromPrefs() const override;

    // The save, ending with invoiceSaved; every refusal or failure is shown
    // in a dialog and leaves the cart as it was.
    void saveInvoice() override;
    // The same, printing what was stored.
    void saveAndPrintInvoice() override;
    // The success dialog's print of the last saved purchase.
    void printSaved() const override;

    // The online print slot (the printed purchase registers one); unset,
    // printing fails with a notice and the stored purchase stands.
    void setPrintStep(PrintStep step) { m_printStep = std::move(step); }
    // The printed online purchase's step for this cart, with its company
    // record; it does nothing once the cart is gone.
    PrintStep printedCopyStep();

    std::optional<double> payingBoxBalance() const override { return m_store->payingBoxBalance(); }
    void refreshPayingBox() override;

    // The purchase as it would be saved now.
    PurchaseDraft draft() const;

protected:
    bool dropsSupplierOnClear() const override { return m_store->online(); }
    QList<QPair<QString, QString>> storedAlongside() const override;

private:
    void save(bool print);
    void post(bool print);
    void afterSave(const PurchaseInvoiceSnapshot& saved, bool print);
    void announceSaved(const PurchaseInvoiceSnapshot& saved);
    void finishSaved(const PurchaseInvoiceSnapshot& saved, bool print, const PrintEnd& printEnd);
    void showSuccessDialog(const QString& invoiceId, bool printed, const QString& method, double finalAmount);
    void endSaving();

    std::unique_ptr<PurchasesStore> m_store;
    std::unique_ptr<StoredCartMark> m_cartMark;
    std::optional<CompanyInfoModel> m_companyInfo;
    PrintStep m_printStep;
    bool m_checking = false;
    bool m_dropMarkWithCart = false;
};
