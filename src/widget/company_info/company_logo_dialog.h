#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QStackedWidget;

// The logo seen whole: a layer of the window at most 500 by 600, a header
// (image sign, "162", a close button) over the picture scaled to fit, or,
// when the picture cannot be read, a light box with a broken-image sign and
// "357".
class CompanyLogoDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 500;
    static constexpr int kMaxHeight = 600;

    // Opens at once (no nested event loop) showing a loading state until
    // setPicture; from: any widget of the window.
    static CompanyLogoDialog* open(QWidget* from);
    // The dialog open now, if any.
    static CompanyLogoDialog* current();

    // A null pixmap shows the "357" box.
    void setPicture(const QPixmap& picture);
    bool showsPicture() const;

private:
    explicit CompanyLogoDialog(QWidget* parent);

    QStackedWidget* m_body;
    QLabel* m_picture;
    QLabel* m_failure;
};
