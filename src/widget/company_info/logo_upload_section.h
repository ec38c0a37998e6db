#pragma once

#include "core/constant/app_icon.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class CompanyInfoFormController;
class LogoDropArea;
class LogoPreview;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The logo part of every company form, under the rows: a header ("163";
// the edit forms add "359" and an eye that shows the stored logo), a box
// 250 high holding the drop area or the picked picture, and the action row
// (choose or change, and with a picture delete and preview). All state is
// the controller's; the section repaints when it changes.
class LogoUploadSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBoxHeight = 250;
    static constexpr int kButtonHeight = 50;

    // The stored logo an edit form may show: a file path (local) or the
    // server's file name (online).
    struct StoredLogo {
        QString logo;
        bool online = false;
    };

    LogoUploadSection(CompanyInfoFormController* controller, std::optional<StoredLogo> stored,
                      QWidget* parent = nullptr);

    LogoDropArea* dropArea() const { return m_drop; }
    LogoPreview* preview() const { return m_preview; }
    QPushButton* chooseButton() const { return m_choose; }
    QToolButton* deleteButton() const { return m_delete; }
    QToolButton* previewButton() const { return m_previewButton; }
    QToolButton* oldLogoButton() const { return m_oldLogo; }
    bool showsPreview() const;

    void refresh();

private:
    QToolButton* squareButton(AppIcon icon, const QString& tip, const QColor& color);
    void showStoredLogo();
    void showPickedLogo();

    QPointer<CompanyInfoFormController> m_c;
    std::optional<StoredLogo> m_stored;
    QString m_shownFile;
    QStackedWidget* m_box = nullptr;
    LogoDropArea* m_drop = nullptr;
    LogoPreview* m_preview = nullptr;
    QPushButton* m_choose = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_previewButton = nullptr;
    QToolButton* m_oldLogo = nullptr;
};
