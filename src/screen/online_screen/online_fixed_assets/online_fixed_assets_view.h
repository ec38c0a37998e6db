/*
 * Declares the online fixed assets page, a frame around the shared register that lists them.
 */
#pragma once

#include <QWidget>

class FixedAssetsRegisterPage;

// "/online-fixed-assets-view".
class OnlineFixedAssetsView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineFixedAssetsView(QWidget* parent = nullptr);
    FixedAssetsRegisterPage* page() const { return m_page; }

private:
    FixedAssetsRegisterPage* m_page = nullptr;
};
