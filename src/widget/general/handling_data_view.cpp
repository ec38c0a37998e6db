#include "widget/general/handling_data_view.h"

#include "core/localization/my_translation.h"
#include "widget/general/status_animation.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kEmptyTop = 150;
constexpr int kEmptyColumnWidth = 360;

// Black at 30 % over the whole content; it also keeps clicks from reaching
// the content while a load runs.
class DimLayer : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 77));
    }
};

}  // namespace

HandlingDataView::HandlingDataView(QWidget* content, QWidget* parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_dim = new DimLayer(this);
    m_dim->setObjectName(QStringLiteral("statusDim"));
    m_dimAnimation = new StatusAnimation(StatusAnimation::Kind::Loading, 200, m_dim);
    m_dim->hide();

    m_emptyColumn = new QScrollArea(this);
    m_emptyColumn->setObjectName(QStringLiteral("statusEmpty"));
    m_emptyColumn->setFrameShape(QFrame::NoFrame);
    m_emptyColumn->setWidgetResizable(true);
    m_emptyColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_emptyColumn->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(10);
    m_emptyAnimation = new StatusAnimation(StatusAnimation::Kind::NoData, 150, column);
    columnLayout->addWidget(m_emptyAnimation, 0, Qt::AlignHCenter);
    m_emptyLabel = new QLabel(column);
    m_emptyLabel->setObjectName(QStringLiteral("statusEmptyText"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setStyleSheet(QStringLiteral("color: #8E8E8E; font-size: 16px;"));
    columnLayout->addWidget(m_emptyLabel);
    columnLayout->addStretch();
    m_emptyColumn->setWidget(column);
    m_emptyColumn->hide();

    if (content) setContent(content);
}

void HandlingDataView::setContent(QWidget* content) {
    if (m_content == content) return;
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = content;
    if (content) {
        m_layout->addWidget(content);
        content->show();
    }
    applyLayer();
}

void HandlingDataView::setStatusRequest(StatusRequest status) {
    m_status = status;
    applyLayer();
}

HandlingDataView::Layer HandlingDataView::layerFor(StatusRequest status) {
    switch (status) {
    case StatusRequest::loading: return Layer::Loading;
    case StatusRequest::offlineFailure: return Layer::Offline;
    case StatusRequest::serverFailure: return Layer::Server;
    case StatusRequest::failure: return Layer::Failure;
    case StatusRequest::empty: return Layer::Empty;
    case StatusRequest::none:
    case StatusRequest::success:
    case StatusRequest::serverException:
        break;
    }
    return Layer::None;
}

bool HandlingDataView::isDimmed() const { return !m_dim->isHidden(); }

QString HandlingDataView::emptyMessage() const { return m_emptyLabel->text(); }

void HandlingDataView::applyLayer() {
    const Layer l = layer();
    const bool dimmed = l == Layer::Loading || l == Layer::Offline || l == Layer::Server || l == Layer::Failure;
    if (dimmed) {
        const StatusAnimation::Kind kind = l == Layer::Loading ? StatusAnimation::Kind::Loading
            : l == Layer::Offline                               ? StatusAnimation::Kind::Offline
            : l == Layer::Server                                ? StatusAnimation::Kind::Server
                                                                : StatusAnimation::Kind::NoData;
        const int side = l == Layer::Loading ? 200 : 250;
        m_dimAnimation->setKind(kind);
        m_dimAnimation->setFixedSize(side, side);
    }
    m_emptyLabel->setText(txt("46"));
    m_dim->setVisible(dimmed);
    m_emptyColumn->setVisible(l == Layer::Empty);
    placeLayers();
}

void HandlingDataView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeLayers();
}

void HandlingDataView::placeLayers() {
    m_dim->setGeometry(rect());
    m_dimAnimation->move((width() - m_dimAnimation->width()) / 2, (height() - m_dimAnimation->height()) / 2);
    m_dim->raise();
    const int w = qMin(width(), kEmptyColumnWidth);
    const int available = qMax(0, height() - kEmptyTop);
    QWidget* column = m_emptyColumn->widget();
    const int forWidth = column->hasHeightForWidth() ? column->heightForWidth(w) : -1;
    const int wanted = forWidth > 0 ? forWidth : column->sizeHint().height();
    m_emptyColumn->setGeometry((width() - w) / 2, kEmptyTop, w, qMin(available, wanted));
    m_emptyColumn->raise();
}
