#pragma once

#include "core/class/status_request.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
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

    // The user's action on the content (a save) runs from now on. Its
    // loading shows the busy veil as a load's does, but the failure that
    // ends it is the action's refusal, which its dialog explains: no layer
    // stays over the content, so the page is the user's again at once with
    // what was typed. The refused status keeps showing nothing until the
    // status changes; the failure overlay is left to the page's own loads.
    void beginAction();
    // The status a form is built with. A failure it starts with ended a
    // save (or a load) before this page was made: the form built again over
    // a refused save's controller, as a language switch or another visit
    // makes it, opens under no layer; only what fails from now on shows.
    void setStartingStatus(StatusRequest status);

    static Layer layerFor(StatusRequest status);
    // With a retry set, a reply that could not be read (serverException)
    // is a failed load too.
    Layer layer() const;

    // For a page whose content is a load that can be tried again (an online
    // list): every failed load shows, over the content, why it failed and a
    // "Retry" button that runs retry, never the no-data look.
    void setRetry(std::function<void()> retry);
    bool hasRetry() const { return bool(m_retry); }
    // Why the current load failed: the reason its status gives.
    QString failureReason() const;
    QPushButton* retryButton() const { return m_retryButton; }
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
    QWidget* m_failurePanel;
    QLabel* m_failureLabel;
    QPushButton* m_retryButton;
    std::function<void()> m_retry;
    bool m_actionRunning = false;
    std::optional<StatusRequest> m_refused;
};
