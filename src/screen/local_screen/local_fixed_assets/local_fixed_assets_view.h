/*
 * Declares the host widget for the fixed assets register, which callers reach through page() after
 * construction.
 */
#pragma once

#include <QWidget>

class FixedAssetsRegisterPage;

// "/local-fixed-assets-view".
class LocalFixedAssetsView : public QWidget {
    Q_OBJECT
public:
    explicit LocalFixedAssetsView(QWidget* parent = nullptr);
    FixedAssetsRegisterPage* page() const { return m_page; }

private:
    FixedAssetsRegisterPage* m_page = nullptr;
};
