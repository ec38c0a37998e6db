/*
 * Declares the widget that hosts the depreciation page and exposes it through page().
 */
#pragma once

#include <QWidget>

class DepreciationPage;

// "/local-depreciation-calculate".
class LocalDepreciationCalculate : public QWidget {
    Q_OBJECT
public:
    explicit LocalDepreciationCalculate(QWidget* parent = nullptr);
    DepreciationPage* page() const { return m_page; }

private:
    DepreciationPage* m_page = nullptr;
};
