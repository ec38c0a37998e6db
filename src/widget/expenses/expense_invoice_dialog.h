#pragma once

#include "widget/items/item_panel_dialog.h"

class QLabel;

// An expense invoice picture in the kit's white card: a file on this
// computer, or a file name of the server's expense image folder (fetched
// through the image cache). A picture that cannot be drawn shows the
// broken-image box with "886".
class ExpenseInvoiceDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    enum class Source { LocalFile, Server };
    // subtitle: a line under the title ("Amount : 115"); empty for none.
    ExpenseInvoiceDialog(const QString& title, const QString& subtitle, Source source, const QString& location,
                         int maxWidth = 500, QWidget* parent = nullptr);

    bool showsPicture() const { return m_shown; }
    bool isLoading() const { return m_loading; }
    QLabel* note() const { return m_note; }

    static ExpenseInvoiceDialog* showFor(const QString& title, const QString& subtitle, Source source,
                                         const QString& location, QWidget* from, int maxWidth = 500);

private:
    void showImage(const QImage& image);

    QLabel* m_picture;
    QLabel* m_note;
    int m_maxWidth;
    bool m_shown = false;
    bool m_loading = false;
};
