/*
 * Builds the picture card of the item forms. A drop, a click on the drop area and the choose and
 * delete buttons only call the form controller; the picked path lives there. When the controller
 * emits changed, refresh compares that path with the one last shown, switches between the drop
 * page and the preview page and loads the picture. The drop area knows neither form nor section
 * and reports through two callbacks. The stored picture is separate: its button opens a dialog on
 * a path fixed at construction.
 */
#include "widget/items/item_image_section.h"

#include "controller/items/item_form_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/items/item_image_dialog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The preview uses this height too: the picture gets at most 250 - 40 = 210, which leaves room for
// the strip below it.
constexpr int kItemImageBoxHeight = 250;

// Files dropped from the file manager arrive as local URLs, in drop order.
class ItemImageDropArea : public QFrame {
public:
    ItemImageDropArea(std::function<void(const QStringList&)> onDrop, std::function<void()> onClick)
        : m_onDrop(std::move(onDrop)), m_onClick(std::move(onClick)) {
        setObjectName(QStringLiteral("itemImageDropArea"));
        setAcceptDrops(true);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("QFrame#itemImageDropArea { background: %1; border: 2px dashed %2; border-radius: 12px; }")
                          .arg(KitPalette::css(KitPalette::cream), KitPalette::css(KitPalette::grey)));
        auto* col = new QVBoxLayout(this);
        col->setAlignment(Qt::AlignCenter);
        auto* icon = new QLabel;
        icon->setPixmap(AppIcons::pixmap(AppIcon::ArrowUpCircle, KitPalette::navy, 48));
        icon->setAlignment(Qt::AlignCenter);
        col->addWidget(icon);
        for (const char* key : {"362", "363", "364"}) {
            auto* l = new QLabel(txt(key));
            l->setAlignment(Qt::AlignCenter);
            col->addWidget(l);
        }
    }

protected:
    void dragEnterEvent(QDragEnterEvent* e) override {
        // Only the presence of URLs is checked here; dropEvent sorts out which are local files.
        if (e->mimeData()->hasUrls()) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        QStringList paths;
        for (const QUrl& u : e->mimeData()->urls())
            if (u.isLocalFile()) paths.append(u.toLocalFile());
        e->acceptProposedAction();
        // A drop of web links only still gets here, with an empty list, so the callback must cope
        // with no paths.
        if (m_onDrop) m_onDrop(paths);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Like a button, it acts on release and only while the pointer is inside, so a press can
        // be taken back by moving off first.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onClick) m_onClick();
    }

private:
    std::function<void(const QStringList&)> m_onDrop;
    std::function<void()> m_onClick;
};

// The button shows an icon and no text, so the tooltip is its only wording. The layout it is added
// to gives it a parent.
QPushButton* imageActionButton(AppIcon icon, const QString& tip, const QString& name) {
    auto* b = new QPushButton(AppIcons::icon(icon, KitPalette::navy, 20), QString());
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setFixedSize(44, 40);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

ItemImageSection::ItemImageSection(ItemFormController* form, std::optional<QString> storedImage, QWidget* parent)
    : ItemSectionCard(AppIcon::Visibility, txt("369"), parent), m_form(form) {
    setObjectName(QStringLiteral("imageSection"));
    // The save refuses an item without a picture while pictures are on.
    setRequired(form && form->requiresImage());
    if (storedImage) {
        auto* oldRow = new QHBoxLayout;
        oldRow->addStretch(1);
        oldRow->addWidget(new QLabel(txt("375")));
        m_old = imageActionButton(AppIcon::Visibility, txt("372"), QStringLiteral("oldImageButton"));
        // A copy, since the parameter is gone by the time the button is clicked.
        const QString stored = *storedImage;
        connect(m_old, &QPushButton::clicked, this, [this, stored] { ItemImageDialog::showFor(txt("372"), stored, this); });
        oldRow->addWidget(m_old);
        content()->addLayout(oldRow);
    }
    // A QPointer turns null when the form is destroyed, so the callbacks below do nothing if this
    // card outlives the form.
    QPointer<ItemFormController> guard(form);
    m_box = new QStackedWidget;
    m_box->setFixedHeight(kItemImageBoxHeight);
    m_drop = new ItemImageDropArea([guard](const QStringList& paths) { if (guard) guard->dropImage(paths); },
                                   [guard] { if (guard) guard->chooseImage(); });
    // This is page 0; the preview added below becomes page 1. refresh and showsPreview rely on
    // this order.
    m_box->addWidget(m_drop);
    auto* preview = new QWidget;
    auto* previewCol = new QVBoxLayout(preview);
    previewCol->setContentsMargins(0, 0, 0, 0);
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("itemImagePreview"));
    m_picture->setAlignment(Qt::AlignCenter);
    previewCol->addWidget(m_picture, 1);
    auto* done = new QLabel(txt("361"));
    done->setAlignment(Qt::AlignCenter);
    done->setStyleSheet(QStringLiteral("background: %1; color: white; padding: 4px;").arg(KitPalette::css(KitPalette::green)));
    previewCol->addWidget(done);
    m_box->addWidget(preview);
    content()->addWidget(m_box);

    auto* actions = new QHBoxLayout;
    m_choose = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 18), txt("369"));
    m_choose->setObjectName(QStringLiteral("chooseImageButton"));
    m_choose->setMinimumHeight(40);
    m_choose->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; font-weight: bold; }")
                                .arg(KitPalette::css(KitPalette::navy)));
    connect(m_choose, &QPushButton::clicked, this, [guard] { if (guard) guard->chooseImage(); });
    actions->addWidget(m_choose, 1);
    m_delete = imageActionButton(AppIcon::Delete, txt("371"), QStringLiteral("deleteImageButton"));
    connect(m_delete, &QPushButton::clicked, this, [guard] { if (guard) guard->_removeImage(); });
    actions->addWidget(m_delete);
    m_preview = imageActionButton(AppIcon::Visibility, txt("372"), QStringLiteral("previewImageButton"));
    connect(m_preview, &QPushButton::clicked, this, [this] {
        if (m_form && m_form->pickedImage()) ItemImageDialog::showFor(txt("373"), *m_form->pickedImage(), this);
    });
    actions->addWidget(m_preview);
    content()->addLayout(actions);
    if (form) connect(form, &Controller::changed, this, &ItemImageSection::refresh);
    refresh();
}

bool ItemImageSection::showsPreview() const { return m_box->currentIndex() == 1; }

void ItemImageSection::refresh() {
    // A missing form counts as nothing picked, which leads to the drop page.
    const std::optional<QString> picked = m_form ? m_form->pickedImage() : std::nullopt;
    // m_shownPath starts without a value, which equals "nothing picked". Without m_refreshed the
    // first call could return here and leave the delete and preview buttons visible.
    if (m_refreshed && picked == m_shownPath) return;
    m_refreshed = true;
    m_shownPath = picked;
    m_box->setCurrentIndex(picked ? 1 : 0);
    m_choose->setText(txt(picked ? "370" : "369"));
    m_delete->setVisible(bool(picked));
    m_preview->setVisible(bool(picked));
    if (picked) {
        QImageReader reader(*picked);
        reader.setAutoTransform(true);
        const QImage img = reader.read();
        // The picture keeps its shape within 400 × 210: 1000 × 500 becomes 400 × 200, 500 × 1000
        // becomes 105 × 210, and 100 × 100 grows to 210 × 210. An unreadable file gives a null
        // image and shows the cancel icon instead, while its path stays picked.
        m_picture->setPixmap(img.isNull() ? AppIcons::pixmap(AppIcon::Cancel, KitPalette::grey, 48)
                                          : QPixmap::fromImage(img.scaled(QSize(400, kItemImageBoxHeight - 40),
                                                                          Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}
