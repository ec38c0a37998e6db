#pragma once

#include <QWidget>

class DepreciationPage;

// "/online-depreciation-calculate": the administrator also picks the branch.
class OnlineDepreciationCalculate : public QWidget {
    Q_OBJECT
public:
    explicit OnlineDepreciationCalculate(QWidget* parent = nullptr);
    DepreciationPage* page() const { return m_page; }

private:
    DepreciationPage* m_page = nullptr;
};
