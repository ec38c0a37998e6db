/*
 * Declares the page for editing a fixed asset online, a frame around the shared asset form.
 */
#pragma once

#include <QWidget>

class FixedAssetFormPage;

// "/online-fixed-assets-edit".
class OnlineFixedAssetsEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineFixedAssetsEdit(QWidget* parent = nullptr);
    FixedAssetFormPage* page() const { return m_page; }

private:
    FixedAssetFormPage* m_page = nullptr;
};
