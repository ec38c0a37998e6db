#pragma once

// The financial reports screen of both systems: the top bar (period chips,
// the administrator's branch filter online, the tab drop-down, the two
// dates, Show and Print with its menu of report kinds) over the cards of the
// selected tab. The page keeps no state: it reads the controller and builds
// the bar and the tab body again at each of its changes.
//
// A failed load veils the tab body only, so the bar stays usable to try
// again; while a sequence runs the veil shows "k of 13".

#include <QFrame>
#include <QPointer>
#include <QWidget>

class FinancialReportsController;
class HandlingDataView;
class QLabel;
class QMenu;
class QScrollArea;
class QVBoxLayout;
class PrintingOverlay;

class FinancialReportsPage : public QWidget {
    Q_OBJECT
public:
    // At this width inside the bar and above, the bar is one row.
    static constexpr int kOneRowWidth = 860;

    // online is the same controller when the page is the online screen.
    FinancialReportsPage(FinancialReportsController* controller, FinancialReportsController* online, QWidget* parent = nullptr);

    QWidget* topBar() const { return m_bar; }
    bool isOneRow() const { return m_oneRow; }
    QScrollArea* tabBody() const { return m_scroll; }
    HandlingDataView* statusView() const { return m_view; }
    QLabel* progressLabel() const { return m_progress; }
    QMenu* printMenu() const { return m_menu; }
    QWidget* printingOverlay() const;

    void refresh();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildBar();
    void buildBody();
    void placeProgress();
    int barInnerWidth() const;
    QString barSignature() const;

    QPointer<FinancialReportsController> m_c;
    FinancialReportsController* m_online;
    QFrame* m_bar = nullptr;
    QVBoxLayout* m_barRows = nullptr;
    QWidget* m_barContent = nullptr;
    bool m_oneRow = true;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_bodyContent = nullptr;
    HandlingDataView* m_view = nullptr;
    QLabel* m_progress = nullptr;
    QMenu* m_menu = nullptr;
    PrintingOverlay* m_printing = nullptr;
    QFrame* m_printingBox = nullptr;
    int m_builtTab = -1;
    bool m_builtEmpty = true;
    QString m_barSignature;
};
