#pragma once

#include <QPointer>
#include <QWidget>

class DropdownField;
class FixedAssetCardDelegate;
class FixedAssetCardsModel;
class FixedAssetsViewControllerImp;
using FixedAssetsViewController = FixedAssetsViewControllerImp;
class HandlingDataView;
class QLabel;
class QListView;
class QPushButton;

// The asset register of both systems in its system's frame: the filter bar
// (category, status, Calc. Depreciation, Refresh, Print), the load status
// over a grid of asset cards four to a row (one list view, painted cards),
// and the disposal dialog of a card's Dispose button.
class FixedAssetsRegisterPage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool online = false;
        QWidget* branchFilter = nullptr;  // online, administrators
    };
    FixedAssetsRegisterPage(FixedAssetsViewController* controller, Options options, QWidget* parent = nullptr);

    QListView* grid() const { return m_grid; }
    FixedAssetCardsModel* cards() const { return m_model; }
    DropdownField* categoryFilter() const { return m_category; }
    DropdownField* statusFilter() const { return m_status; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* depreciationButton() const { return m_depreciation; }
    QPushButton* addButton() const { return m_add; }
    HandlingDataView* statusView() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void fitGrid();

    QPointer<FixedAssetsViewController> m_c;
    bool m_online;
    int m_version = -1;
    QListView* m_grid = nullptr;
    FixedAssetCardsModel* m_model = nullptr;
    FixedAssetCardDelegate* m_delegate = nullptr;
    DropdownField* m_category = nullptr;
    DropdownField* m_status = nullptr;
    QPushButton* m_depreciation = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_add = nullptr;
    QLabel* m_printing = nullptr;
    HandlingDataView* m_view = nullptr;
};
