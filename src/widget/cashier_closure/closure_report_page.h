#pragma once

#include <QPointer>
#include <QWidget>

class ClosureReportControllerBase;
class PrintingOverlay;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

// The closure report screen of both systems: header band, closing
// information, sales summary, cash summary, print and home buttons. From
// 900 pixels two areas side by side (sales summary on its own), narrower
// one column. Every figure comes from ClosureFigures, as on the documents.
class ClosureReportPage : public QWidget {
    Q_OBJECT
public:
    explicit ClosureReportPage(ClosureReportControllerBase* controller, QWidget* parent = nullptr);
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

    QPointer<ClosureReportControllerBase> m_c;
    QWidget* m_body = nullptr;
    QStackedLayout* m_modes = nullptr;
    QVBoxLayout* m_narrowCol = nullptr;
    QVBoxLayout* m_leftCol = nullptr;
    QVBoxLayout* m_rightCol = nullptr;
    QScrollArea* m_narrowScroll = nullptr;
    QWidget* m_wideArea = nullptr;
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
