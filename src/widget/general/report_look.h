#pragma once

#include "core/constant/app_icon.h"
#include "core/localization/my_translation.h"
#include "widget/general/day_picker_box.h"
#include "widget/general/kit_palette.h"

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QPointer>
#include <QString>

#include <functional>

class QDialog;
class QHBoxLayout;
class QLabel;
class QTableWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

// The look shared by the aging, cash-flow and VAT screens: their colours,
// white cards, amounts with the currency symbol, the date box, the Show
// button and the print control.
namespace ReportLook {

// The house colours, with these screens' own blue, orange and darker grey.
using namespace KitPalette;
inline const QColor orange = KitPalette::carrot;
inline const QColor grey = KitPalette::Material::grey600;

bool isArabic();
// A white card with curved corners.
QFrame* card(const QString& objectName);
// The reports' tables: a navy heading row, no row numbers, read only, long
// texts cut with an ellipsis.
void reportTable(QTableWidget* table);
// c at alpha percent over white.
QColor tint(const QColor& c, int percent);
// An amount label followed by the currency symbol at size (the label is named objectName).
QWidget* amount(const QString& text, const QColor& colour, int pointSize, bool bold, const QString& objectName,
                int symbolSize = 0);
QLabel* label(const QString& text, const QColor& colour, int pointSize, bool bold = false, const QString& objectName = {});
// A small square tinted with colour holding the icon.
QLabel* iconSquare(AppIcon icon, const QColor& colour, int size = 36);
// "عرض" / "Show": gold with navy text, 46 high.
QPushButton* showButton(const QString& objectName);
// Takes a widget that the page replaces out of the page at once and deletes
// it when the event loop next runs (a click inside it may still be running).
void retire(QWidget* w);
// The desktop's pull to refresh: turning the wheel up (or dragging down on
// a touchpad) by three notches while the area already shows its top runs
// refresh. The filter belongs to the area.
void pullToRefresh(QScrollArea* area, std::function<void()> refresh);
// Makes panel (already named) a white bordered card headed by a gold bar and
// title in navy; gives back its column, the heading already in it.
QVBoxLayout* titledPanel(QFrame* panel, const QString& title);
// A report screen's column on content (margins 12, spacing 10), topped by an
// empty bare layout, given back in topPlace, that the screen refills.
QVBoxLayout* pageColumn(QWidget* content, QVBoxLayout*& topPlace);
// A frameless, resizable scroll area named objectName that pulling refreshes.
QScrollArea* pullScroll(const QString& objectName, std::function<void()> refresh);
// Sets content in the system's main layout (back button and title), which
// fills page.
void framePage(QWidget* page, QWidget* content, bool online, const QString& title);

}  // namespace ReportLook

// A tappable box with a calendar icon and, one over the other, its label in
// small grey letters and its value (dark) or placeholder (grey). A tap opens
// the date picker on `initial` (today unless set), within the given range; a
// picked date goes to onPicked, cancelling does nothing.
class ReportDateBox : public DayPickerBox {
    Q_OBJECT
public:
    ReportDateBox(const QString& label, const QString& value, bool isPlaceholder, std::function<void(const QDate&)> onPicked,
                  QWidget* parent = nullptr);
    // Shows another value (or placeholder) in place of the one built with.
    void setValue(const QString& value, bool isPlaceholder);
    QString valueText() const;
    bool showsPlaceholder() const { return m_placeholder; }

private:
    QLabel* m_value;
    bool m_placeholder;
};

// The print button ("طباعة" / "Print", navy, printer icon), or while a
// print runs a small progress circle and "جاري الطباعة..." / "Printing...".
class ReportPrintControl : public QWidget {
    Q_OBJECT
public:
    ReportPrintControl(std::function<void()> onPrint, QWidget* parent = nullptr);
    void setPrinting(bool printing);
    void setPrintEnabled(bool enabled);
    bool isPrinting() const;
    QPushButton* button() const { return m_button; }

private:
    QStackedWidget* m_stack;
    QPushButton* m_button;
};
