#pragma once

#include "widget/cashier_closure/closure_parts.h"

#include <QPointer>
#include <QWidget>

class ClosureReportController;
class PrintingOverlay;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The closure report screen of both systems: header band, closing
// information, sales summary, cash summary, print and home buttons. From
// 900 pixels two areas side by side (sales summary on its own), narrower
// one column. Every figure comes from ClosureFigures, as on the documents.
class ClosureReportPage : public QWidget {
    Q_OBJECT
public:
    explicit ClosureReportPage(ClosureReportController* controller, QWidget* parent = nullptr);
    bool isWide() const { return m_wide; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* buildHeader();
    QWidget* buildInfoCard();
    QWidget* buildSalesCard();
    QWidget* buildCashCard();
    QWidget* buildButtons();
    void fill();
    void refreshPrinting();
    void arrange();

    QPointer<ClosureReportController> m_c;
    QWidget* m_body = nullptr;
    ClosureParts::Columns m_cols;
    QWidget* m_header = nullptr;
    QWidget* m_info = nullptr;
    QWidget* m_sales = nullptr;
    QWidget* m_cash = nullptr;
    QWidget* m_buttons = nullptr;
    QPushButton* m_print = nullptr;
    PrintingOverlay* m_overlay = nullptr;
    QLabel* m_headerDate = nullptr;
    QLabel* m_infoDate = nullptr;
    bool m_wide = false;
    bool m_arranged = false;
};
