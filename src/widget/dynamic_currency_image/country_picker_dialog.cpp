#include "widget/dynamic_currency_image/country_picker_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/country_list_model.h"
#include "widget/dynamic_currency_image/country_row_delegate.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/reading_alignment.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

CountryPickerDialog* CountryPickerDialog::open(const std::optional<CountryCurrency>& selected, QWidget* from,
                                               std::function<void(const CountryCurrency&)> onPicked) {
    auto* d = new CountryPickerDialog(selected, from);
    if (onPicked) connect(d, &CountryPickerDialog::picked, d, std::move(onPicked));
    d->QDialog::open();
    d->m_search->setFocus(Qt::OtherFocusReason);
    return d;
}

CountryPickerDialog::CountryPickerDialog(const std::optional<CountryCurrency>& selected, QWidget* from)
    : PanelDialog(QSize(kWidth, kHeight), from) {
    setObjectName(QStringLiteral("countryPickerDialog"));
    auto* v = new QVBoxLayout(panel());
    v->setContentsMargins(20, 18, 20, 18);
    v->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* globe = new QLabel(panel());
    globe->setPixmap(AppIcons::pixmap(AppIcon::Globe, KitPalette::navy, 24, layoutDirection()));
    header->addWidget(globe);
    auto* title = new QLabel(txt("2177"), panel());
    QFont tf = title->font();
    tf.setPixelSize(18);
    tf.setBold(true);
    title->setFont(tf);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::darkNavy.name()));
    title->setAlignment(readingStart(title));
    header->addWidget(title, 1);
    v->addLayout(header);

    m_search = new QLineEdit(panel());
    m_search->setObjectName(QStringLiteral("countrySearch"));
    m_search->setPlaceholderText(txt("2178"));
    m_search->setAlignment(readingStart(m_search));
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    m_search->setMinimumHeight(40);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 10px; "
                                           "padding: 0 8px; }")
                                .arg(KitPalette::cream.name(), KitPalette::line.name()));
    v->addWidget(m_search);

    m_model = new CountryListModel(selected ? selected->countryCode : QString(), this);
    m_model->setRecords(CountryCurrency::all());
    m_list = new QListView(panel());
    m_list->setObjectName(QStringLiteral("countryList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new CountryRowDelegate(m_list));
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_noResults = new QLabel(txt("2179"), panel());
    m_noResults->setAlignment(Qt::AlignCenter);
    m_noResults->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::grey.name()));
    auto* listHolder = new QWidget(panel());
    auto* stack = new QStackedLayout(listHolder);
    stack->addWidget(m_list);
    stack->addWidget(m_noResults);
    v->addWidget(listHolder, 1);

    m_cancel = new QPushButton(txt("2180"), panel());
    m_cancel->setObjectName(QStringLiteral("countryPickerCancel"));
    m_cancel->setMinimumHeight(42);
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 10px; "
                                           "font-weight: bold; }")
                                .arg(KitPalette::readOnlyFill.name(), KitPalette::darkNavy.name()));
    v->addWidget(m_cancel);

    connect(m_search, &QLineEdit::textChanged, this, &CountryPickerDialog::filter);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& i) { pickRow(i.row()); });
    // Enter activates a row; where a single click also activates, clicked alone must act.
    if (!m_list->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, m_list))
        connect(m_list, &QListView::activated, this, [this](const QModelIndex& i) { pickRow(i.row()); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QList<CountryCurrency> CountryPickerDialog::shown() const { return m_model->records(); }

void CountryPickerDialog::filter(const QString& text) {
    m_model->setRecords(filterCountryCurrencies(text));
    auto* stack = static_cast<QStackedLayout*>(m_list->parentWidget()->layout());
    stack->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget*>(m_list) : m_noResults);
}

void CountryPickerDialog::pickRow(int row) {
    if (row < 0 || row >= m_model->records().size()) return;
    const CountryCurrency record = m_model->records().at(row);
    accept();
    Q_EMIT picked(record);
}
