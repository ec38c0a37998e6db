#include "widget/general/handling_data_view.h"

#include "core/localization/my_translation.h"
#include "widget/general/padded_box.h"
#include "widget/general/status_animation.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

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
        p.fillRect(rect(), KitPalette::withAlpha(Qt::black, 77));
    }
};

}  // namespace

HandlingDataView::HandlingDataView(QWidget* content, QWidget* parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_dim = new DimLayer(this);
    m_dim->setObjectName(QStringLiteral("statusDim"));
    m_dimAnimation = new StatusAnimation(StatusAnimation::Kind::Loading, 200, m_dim);
    m_failurePanel = new QWidget(m_dim);
    m_failurePanel->setObjectName(QStringLiteral("statusFailure"));
    auto* failureLayout = paddedColumn(m_failurePanel, {16, 0, 16, 0}, 12);
    m_failureLabel = new QLabel(m_failurePanel);
    m_failureLabel->setObjectName(QStringLiteral("statusFailureText"));
    m_failureLabel->setAlignment(Qt::AlignCenter);
    m_failureLabel->setWordWrap(true);
    m_failureLabel->setStyleSheet(QStringLiteral("color: white; font-size: 16px; font-weight: bold;"));
    failureLayout->addWidget(m_failureLabel);
    m_retryButton = new QPushButton(m_failurePanel);
    m_retryButton->setObjectName(QStringLiteral("statusRetry"));
    m_retryButton->setCursor(Qt::PointingHandCursor);
    m_retryButton->setMinimumSize(140, 40);
    m_retryButton->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 8px; "
                                                "font-size: 15px; font-weight: bold; padding: 6px 20px; }"
                                                "QPushButton:hover { background: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; }"));
    failureLayout->addWidget(m_retryButton, 0, Qt::AlignHCenter);
    connect(m_retryButton, &QPushButton::clicked, this, [this] {
        // The retry may replace this page's state at once: run it after the click.
        if (std::function<void()> retry = m_retry) QMetaObject::invokeMethod(this, [retry] { retry(); }, Qt::QueuedConnection);
    });
    m_failurePanel->hide();
    m_dim->hide();

    m_emptyColumn = new QScrollArea(this);
    m_emptyColumn->setObjectName(QStringLiteral("statusEmpty"));
    m_emptyColumn->setFrameShape(QFrame::NoFrame);
    m_emptyColumn->setWidgetResizable(true);
    m_emptyColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_emptyColumn->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* column = new QWidget;
    auto* columnLayout = paddedColumn(column, 0, 10);
    m_emptyAnimation = new StatusAnimation(StatusAnimation::Kind::NoData, 150, column);
    columnLayout->addWidget(m_emptyAnimation, 0, Qt::AlignHCenter);
    m_emptyLabel = new QLabel(column);
    m_emptyLabel->setObjectName(QStringLiteral("statusEmptyText"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::midGrey) + QStringLiteral("; font-size: 16px;"));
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

namespace {

// The statuses a load or an action ends with when it did not go through.
bool isFailed(StatusRequest status) {
    return status == StatusRequest::failure || status == StatusRequest::offlineFailure ||
           status == StatusRequest::serverFailure || status == StatusRequest::serverException;
}

}  // namespace

void HandlingDataView::setStatusRequest(StatusRequest status) {
    if (m_actionRunning && status != StatusRequest::loading) {
        m_actionRunning = false;
        m_refused = isFailed(status) ? std::optional<StatusRequest>(status) : std::nullopt;
    } else if (m_refused && status != *m_refused) {
        m_refused.reset();
    }
    m_status = status;
    applyLayer();
}

void HandlingDataView::beginAction() { m_actionRunning = true; }

void HandlingDataView::setStartingStatus(StatusRequest status) {
    m_actionRunning = false;
    m_refused = isFailed(status) ? std::optional<StatusRequest>(status) : std::nullopt;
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

HandlingDataView::Layer HandlingDataView::layer() const {
    if (m_refused) return Layer::None;
    if (m_retry && m_status == StatusRequest::serverException) return Layer::Failure;
    return layerFor(m_status);
}

void HandlingDataView::setRetry(std::function<void()> retry) {
    m_retry = std::move(retry);
    applyLayer();
}

QString HandlingDataView::failureReason() const {
    switch (m_status) {
    case StatusRequest::offlineFailure:
        return translateDatabase("تعذّر الاتصال بالخادم. تحقق من اتصال الإنترنت.",
                                 "Could not reach the server. Check the internet connection.");
    case StatusRequest::serverFailure:
        return translateDatabase("أجاب الخادم بخطأ، فلم يتم تحميل البيانات.",
                                 "The server answered with an error, so nothing was loaded.");
    case StatusRequest::serverException:
        return translateDatabase("تعذّرت قراءة رد الخادم، فلم يتم تحميل البيانات.",
                                 "The server's reply could not be read, so nothing was loaded.");
    case StatusRequest::failure:
        return translateDatabase("رفض الخادم الطلب، فلم يتم تحميل البيانات.",
                                 "The server refused the request, so nothing was loaded.");
    default:
        break;
    }
    return {};
}

bool HandlingDataView::isDimmed() const { return !m_dim->isHidden(); }

QString HandlingDataView::emptyMessage() const { return m_emptyLabel->text(); }

void HandlingDataView::applyLayer() {
    const Layer l = layer();
    const bool dimmed = l == Layer::Loading || l == Layer::Offline || l == Layer::Server || l == Layer::Failure;
    // A retryable load that failed says why and offers to try again; its
    // picture is the server's, never the no-data tray.
    const bool explained = m_retry && dimmed && l != Layer::Loading;
    if (dimmed) {
        const StatusAnimation::Kind kind = l == Layer::Loading ? StatusAnimation::Kind::Loading
            : l == Layer::Offline                               ? StatusAnimation::Kind::Offline
            : l == Layer::Server || explained                   ? StatusAnimation::Kind::Server
                                                                : StatusAnimation::Kind::NoData;
        const int side = l == Layer::Loading ? 200 : 250;
        m_dimAnimation->setKind(kind);
        m_dimAnimation->setFixedSize(side, side);
    }
    m_emptyLabel->setText(txt("46"));
    m_failureLabel->setText(explained ? failureReason() : QString());
    m_retryButton->setText(translateDatabase("إعادة المحاولة", "Retry"));
    m_failurePanel->setVisible(explained);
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
    if (m_failurePanel->isVisibleTo(m_dim)) {
        // Picture, reason and button as one column in the middle.
        const int panelWidth = qMin(width(), 420);
        const int panelHeight = m_failurePanel->heightForWidth(panelWidth) > 0
                                    ? m_failurePanel->heightForWidth(panelWidth)
                                    : m_failurePanel->sizeHint().height();
        const int top = qMax(0, (height() - m_dimAnimation->height() - panelHeight - 8) / 2);
        m_dimAnimation->move((width() - m_dimAnimation->width()) / 2, top);
        m_failurePanel->setGeometry((width() - panelWidth) / 2, top + m_dimAnimation->height() + 8, panelWidth,
                                    panelHeight);
    } else {
        m_dimAnimation->move((width() - m_dimAnimation->width()) / 2, (height() - m_dimAnimation->height()) / 2);
    }
    m_dim->raise();
    const int w = qMin(width(), kEmptyColumnWidth);
    QWidget* column = m_emptyColumn->widget();
    const int forWidth = column->hasHeightForWidth() ? column->heightForWidth(w) : -1;
    const int wanted = forWidth > 0 ? forWidth : column->sizeHint().height();
    // The picture and its line sit at their usual depth when there is room
    // below it; in a shorter view they move up rather than scroll inside a
    // column of their own (a scroll bar in the middle of an empty table).
    const int top = qBound(0, height() - wanted, kEmptyTop);
    m_emptyColumn->setGeometry((width() - w) / 2, top, w, qMin(qMax(0, height() - top), wanted));
    m_emptyColumn->raise();
}
