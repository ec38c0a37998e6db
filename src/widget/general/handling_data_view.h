#pragma once

#include "core/class/status_request.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class StatusAnimation;

// A page's content with, on top of it, at most one layer for the state of
// the page's last load or save. The content stays in place under every
// layer; the page sets the state again whenever its controller changes.
class HandlingDataView : public QWidget {
    Q_OBJECT
public:
    enum class Layer { None, Loading, Offline, Server, Failure, Empty };

    explicit HandlingDataView(QWidget* content = nullptr, QWidget* parent = nullptr);

    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    void setStatusRequest(StatusRequest status);
    StatusRequest statusRequest() const { return m_status; }

    static Layer layerFor(StatusRequest status);
    Layer layer() const { return layerFor(m_status); }
    // Whether the content is dimmed now (every layer but the empty one).
    bool isDimmed() const;
    QString emptyMessage() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLayer();
    void placeLayers();

    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
    StatusRequest m_status = StatusRequest::none;
    QWidget* m_dim;
    StatusAnimation* m_dimAnimation;
    QScrollArea* m_emptyColumn;
    StatusAnimation* m_emptyAnimation;
    QLabel* m_emptyLabel;
};
