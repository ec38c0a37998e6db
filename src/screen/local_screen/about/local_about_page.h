#pragma once

#include "widget/about/about_body.h"

#include <QWidget>

class MainLayout;

// The about page of the local system: the product's presentation in the
// local frame.
class LocalAboutPage : public QWidget {
    Q_OBJECT
public:
    explicit LocalAboutPage(QWidget* parent = nullptr, AboutBody::Clock today = {});

    MainLayout* frame() const { return m_frame; }
    AboutBody* body() const { return m_body; }

private:
    MainLayout* m_frame = nullptr;
    AboutBody* m_body = nullptr;
};
