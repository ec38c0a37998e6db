#include "widget/dynamic_currency_image/country_picker_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/country_list_model.h"
#include "widget/dynamic_currency_image/country_row_delegate.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/search_list_dialog_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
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
    auto* v = paddedColumn(panel(), {20, 18, 20, 18}, 12);

    auto* header = new QHBoxLayout;
    auto* globe = new QLabel(panel());
    globe->setPixmap(AppIcons::pixmap(AppIcon::Globe, KitPalette::navy, 24, layoutDirection()));
    header->addWidget(globe);
    header->addWidget(SearchListDialogParts::title(txt("2177"), panel()), 1);
    v->addLayout(header);

    m_search = SearchListDialogParts::searchField(QStringLiteral("countrySearch"), txt("2178"), panel());
    v->addWidget(m_search);

    m_model = new CountryListModel(selected ? selected->countryCode : QString(), this);
    m_model->setRecords(CountryCurrency::all());
    const SearchListDialogParts::List list =
        SearchListDialogParts::addList(v, QStringLiteral("countryList"), txt("2179"), panel());
    m_list = list.view;
    m_noResults = list.noResults;
    m_list->setModel(m_model);
    m_list->setItemDelegate(new CountryRowDelegate(m_list));
    m_list->setUniformItemSizes(true);

    m_cancel = new QPushButton(txt("2180"), panel());
    m_cancel->setObjectName(QStringLiteral("countryPickerCancel"));
    m_cancel->setMinimumHeight(42);
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 10px; "
                                           "font-weight: bold; }")
                                .arg(KitPalette::readOnlyFill.name(), KitPalette::darkNavy.name()));
    v->addWidget(m_cancel);

    connect(m_search, &QLineEdit::textChanged, this, &CountryPickerDialog::filter);
    SearchListDialogParts::onRowPicked(m_list, this, [this](int row) { pickRow(row); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QList<CountryCurrency> CountryPickerDialog::shown() const { return m_model->records(); }

void CountryPickerDialog::filter(const QString& text) {
    m_model->setRecords(filterCountryCurrencies(text));
    SearchListDialogParts::showList({m_list, m_noResults}, m_model->rowCount() > 0);
}

void CountryPickerDialog::pickRow(int row) {
    if (row < 0 || row >= m_model->records().size()) return;
    const CountryCurrency record = m_model->records().at(row);
    accept();
    Q_EMIT picked(record);
}
