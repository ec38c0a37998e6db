/*
 * Declares the host widget for the asset form in its add role, with page() giving access to it.
 */
#pragma once

#include <QWidget>

class FixedAssetFormPage;

// "/local-fixed-assets-add".
class LocalFixedAssetsAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalFixedAssetsAdd(QWidget* parent = nullptr);
    FixedAssetFormPage* page() const { return m_page; }

private:
    FixedAssetFormPage* m_page = nullptr;
};
