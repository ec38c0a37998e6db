/*
 * Declares the host widget for the asset form in its edit role, with page() giving access to it.
 */
#pragma once

#include <QWidget>

class FixedAssetFormPage;

// "/local-fixed-assets-edit".
class LocalFixedAssetsEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalFixedAssetsEdit(QWidget* parent = nullptr);
    FixedAssetFormPage* page() const { return m_page; }

private:
    FixedAssetFormPage* m_page = nullptr;
};
