#pragma once

#include "data/model/company_info_model.h"
#include "data/model/purchase_order_model.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class PurchaseOrderSheet;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace Print {
struct PrintDocument;
}

// One purchase order shown as its document, with Print and Share PDF. The
// order comes from the route's "order" argument and is never changed; the
// company record is read once per opening (locally the first company_info
// row, online from the server), without a message when it cannot be.
class PurchaseOrderPrintPage : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseOrderPrintPage(bool local, QWidget* parent = nullptr);

    const PurchaseOrderModel& order() const { return m_order; }
    bool isLoading() const { return m_loading; }
    bool isBusy() const { return m_busy; }
    const std::optional<CompanyInfoModel>& company() const { return m_company; }
    PurchaseOrderSheet* sheet() const { return m_sheet; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* shareButton() const { return m_share; }
    QProgressBar* busySpinner() const { return m_spinner; }

    void _doPrint();
    void _sharePdf();

private:
    void _loadCompany();
    void companyLoaded(const std::optional<CompanyInfoModel>& company, const QImage& logo);
    // Builds the printed document (the busy flag shows on Print meanwhile)
    // and hands it over, or the error's text.
    void _generatePdf(std::function<void(const Print::PrintDocument* document, const QString& error)> done);
    void setBusy(bool on);

    bool m_local;
    PurchaseOrderModel m_order;
    std::optional<CompanyInfoModel> m_company;
    bool m_loading = true;
    bool m_busy = false;
    QStackedWidget* m_body = nullptr;
    QScrollArea* m_scroll = nullptr;
    PurchaseOrderSheet* m_sheet = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_share = nullptr;
    QProgressBar* m_spinner = nullptr;
};
