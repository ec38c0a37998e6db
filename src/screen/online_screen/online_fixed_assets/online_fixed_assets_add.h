/*
 * Declares the page for adding a fixed asset online, a frame around the shared asset form.
 */
#pragma once

#include <QWidget>

class FixedAssetFormPage;

// "/online-fixed-assets-add".
class OnlineFixedAssetsAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineFixedAssetsAdd(QWidget* parent = nullptr);
    FixedAssetFormPage* page() const { return m_page; }

private:
    FixedAssetFormPage* m_page = nullptr;
};
