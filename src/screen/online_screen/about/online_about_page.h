#pragma once

#include "widget/about/about_body.h"

#include <QWidget>

class MainLayout;

// The about page of the online system: the product's presentation in the
// online frame.
class OnlineAboutPage : public QWidget {
    Q_OBJECT
public:
    explicit OnlineAboutPage(QWidget* parent = nullptr, AboutBody::Clock today = {});

    MainLayout* frame() const { return m_frame; }
    AboutBody* body() const { return m_body; }

private:
    MainLayout* m_frame = nullptr;
    AboutBody* m_body = nullptr;
};
