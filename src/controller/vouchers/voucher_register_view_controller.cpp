/*
 * Shows a register of payment or receipt vouchers with its filters, search, delete and reprint.
 * The store decides how it works: one that reads as shown supplies its own table model, m_model,
 * while for any other the whole register sits in m_all and m_loaded shows a list of indexes into
 * it. buildRow makes the cells for both models, so its order must agree with columns(). Loading,
 * filtering, searching and a successful delete hand m_loaded a fresh index list, then emit
 * changed(). A reprint asks for the paper, then marks its row through m_printingId until the print
 * reports back.
 */
#include "controller/vouchers/voucher_register_view_controller.h"

#include "controller/vouchers/voucher_form_controller.h"
#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/vouchers/voucher_delete.h"
#include "data/data_source/local/vouchers/voucher_register_data.h"
#include "core/functions/json_read.h"
#include "documents/print/voucher_print_helper.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QSqlQuery>

#include <numeric>
#include "core/constant/kit_palette.h"

namespace {

// Red marks payment amounts and the delete icon, green marks receipt amounts, the cash badge and
// the print icon of receipts.
const QColor kRegisterRed = KitPalette::red;
const QColor kRegisterGreen = KitPalette::green;
const QColor kRegisterNavy = KitPalette::navy;

}  // namespace

VoucherRegisterController::VoucherRegisterController(VoucherRegisterKind kind, std::unique_ptr<VouchersStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)), m_kind(kind) {
    // For a store that reads as shown, m_loaded is never created here. Later methods test m_loaded
    // to tell the two ways of working apart, and getData() makes m_model on its first call.
    if (m_store->readsAsShown()) return;
    QPointer<VoucherRegisterController> self(this);
    // The row builder goes through a QPointer, so a call after this controller is gone yields a
    // bare row with its id and no cells instead of touching a dead object.
    m_loaded = new LoadedVoucherListModel(
        [self](const QVariantMap& v) { return self ? self->buildRow(v) : TableRow{v.value(QStringLiteral("id")), {}}; }, this);
    m_loaded->setColumns(columns());
}

void VoucherRegisterController::onInit() {
    // Without branches there is nothing to wait for. With them, the first load waits until the
    // branches are ready, because loadWhole() passes the selected branch to the store and
    // buildRow() looks up branch names.
    if (!m_store->branches()) return getData();
    QPointer<VoucherRegisterController> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        // The branch column shows for administrators only: known now.
        if (self->m_loaded) self->m_loaded->setColumns(self->columns());
        self->getData();
    });
}

VoucherRegisterController::~VoucherRegisterController() {
    // A list no page took over is still ours.
    if (m_model && !m_model->parent()) delete m_model;
}

// These are the stored codes that the party filter compares with, not display texts; kindText()
// gives their translated names. Only payments have the expense kind.
QStringList VoucherRegisterController::partyKinds() const {
    if (isPayment()) return {QStringLiteral("supplier"), QStringLiteral("employee"), QStringLiteral("expense"), QStringLiteral("other")};
    return {QStringLiteral("customer"), QStringLiteral("employee"), QStringLiteral("other")};
}

QStringList VoucherRegisterController::columns() const {
    QStringList c{txt("2111"), txt("231"),  txt("280"), txt("274"), txt(isPayment() ? "2121" : "2124"),
                  txt(isPayment() ? "2115" : "2043"), txt("319"), txt("34")};
    // Index 6 puts the branch header after the party name and before print and delete. buildRow()
    // inserts its branch cell at the same index under the same test; changing one without the
    // other shifts cells under the wrong headers.
    if (showsBranches()) c.insert(6, txt("95"));
    return c;
}

// A kind that belongs to the other register, such as "customer" on a payment, gets the dash like
// an unknown or empty one.
QString VoucherRegisterController::kindText(const QString& kind) const {
    if (kind == QLatin1String("supplier") && isPayment()) return txt("122");
    if (kind == QLatin1String("customer") && !isPayment()) return txt("1454");
    if (kind == QLatin1String("employee")) return txt("2112");
    if (kind == QLatin1String("expense") && isPayment()) return txt("1051");
    if (kind == QLatin1String("other")) return txt("2113");
    return QStringLiteral("-");
}

// Tries the stricter date forms first and falls back step by step, returning the text unchanged
// when none fits. The day is taken as written, with no shift to local time: "2024-03-05T23:30:00Z"
// gives "2024-03-05" in any time zone.
QString VoucherRegisterController::fmtDate(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("-");
    QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!when.isValid()) when = QDateTime::fromString(text, Qt::ISODate);
    if (when.isValid()) return when.date().toString(QStringLiteral("yyyy-MM-dd"));
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (day.isValid()) return day.toString(QStringLiteral("yyyy-MM-dd"));
    // Nineteen characters is the exact length of "yyyy-MM-dd HH:mm:ss", so a tail such as
    // ".123456" is cut off before the format is matched.
    const QDateTime spaced = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (spaced.isValid()) return spaced.date().toString(QStringLiteral("yyyy-MM-dd"));
    return text;
}

TableRow VoucherRegisterController::buildRow(const QVariantMap& v) const {
    const QString id = v.value(QStringLiteral("id")).toString();
    const QString number = v.value(QStringLiteral("voucher_number")).toString();
    // Through its text: a stored null is the number 0.
    const std::optional<double> amount = JsonRead::safeDoubleOrNull(v.value(QStringLiteral("amount")).toString());
    // An amount that cannot be read still gives a cell, showing 0, so the row keeps its full set
    // of columns.
    TableCell amountCell(amount ? Money::text(*amount) : QStringLiteral("0"));
    amountCell.foreground = isPayment() ? kRegisterRed : kRegisterGreen;
    amountCell.bold = true;
    const bool cash = v.value(QStringLiteral("payment_method")).toString() == QLatin1String("cash");
    const TableCell method = TableCell::badged(cash ? txt("2116") : txt("2117"), cash ? KitPalette::honeydew : KitPalette::cloud,
                                               cash ? kRegisterGreen : kRegisterNavy);
    const QString kind = v.value(isPayment() ? QStringLiteral("payment_to") : QStringLiteral("payment_from")).toString();
    QString kindCell = kindText(kind);
    // Expense and other payments carry their detail in expense_type, which follows the kind's name
    // in the same cell.
    if (isPayment() && (kind == QLatin1String("expense") || kind == QLatin1String("other")))
        kindCell += QStringLiteral(" ") + v.value(QStringLiteral("expense_type")).toString();
    const QString name = v.value(isPayment() ? QStringLiteral("payee_name") : QStringLiteral("payer_name")).toString();
    // The row's actions can be triggered long after this method returns, so they hold guarded
    // pointers rather than a bare this.
    QPointer<const VoucherRegisterController> self(this);
    const TableAction print{.id = QStringLiteral("print"), .icon = AppIcon::Print, .toolTip = txt("319"),
                            .look = TableAction::Look::Icon, .color = isPayment() ? kRegisterNavy : kRegisterGreen,
                            .onTriggered = [self](const QVariant& key) {
                                if (!self) return;
                                // The voucher is looked up by key at the moment of the click
                                // instead of being stored in the action, so a voucher that has
                                // left the model meanwhile gives null and nothing prints.
                                if (const QVariantMap* voucher = self->voucherById(key.toString()))
                                    const_cast<VoucherRegisterController*>(self.data())->printVoucherFromModel(*voucher);
                            }};
    // buildRow() is const because it only reads, but the delete action it creates has to call a
    // method that changes the controller.
    auto* me = const_cast<VoucherRegisterController*>(this);
    const TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                             .look = TableAction::Look::Icon, .color = kRegisterRed,
                             .onTriggered = [p = QPointer<VoucherRegisterController>(me)](const QVariant& key) {
                                 if (p) p->askDelete(key.toString());
                             }};
    TableRow row{id,
                 {number.isEmpty() ? QStringLiteral("-") : number, fmtDate(v.value(QStringLiteral("voucher_date")).toString()),
                  amountCell, method, kindCell, name.isEmpty() ? QStringLiteral("-") : name, print, remove}};
    // The empty check matters: with no reprint running m_printingId is empty, and a voucher
    // without an id would otherwise match it and show as waiting. The waiting look applies to the
    // m_loaded register only.
    if (m_loaded && !m_printingId.isEmpty() && m_printingId == id)
        for (TableCell& cell : row.cells)
            for (TableAction& a : cell.actions)
                if (a.id == QLatin1String("print")) {
                    // Only the row being reprinted waits; the others stay ready.
                    a.enabled = false;
                    a.icon = AppIcon::Refresh;
                }
    // Same position as the branch header in columns(). It is done last, so the fixed cells above
    // can be written as one list whether or not branches show.
    if (showsBranches()) row.cells.insert(6, TableCell(getBranchName(v.value(QStringLiteral("branch_id")).toString())));
    return row;
}

// Stores that are not read as shown go to loadWhole() and finish later in takeList(). Otherwise
// the model is created on the first call and reloaded on later ones, and its error text is read
// straight afterwards to set the status.
void VoucherRegisterController::getData() {
    if (!m_store->readsAsShown()) return loadWhole();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    if (!m_model) {
        // Owned by this controller: a page built again (a language switch)
        // shows the same register, whose rows are built here.
        QPointer<VoucherRegisterController> self(this);
        m_model = m_store->shownRegister(
            [self](const QVariantMap& v) { return self ? self->buildRow(v) : TableRow{v.value(QStringLiteral("id")), {}}; }, this);
        m_model->setColumns(columns());
    } else {
        m_model->reload();
    }
    // The model is kept after a failure, so a later getData() reloads it rather than building a
    // second one.
    if (!m_model->lastError().isEmpty()) {
        m_status = StatusRequest::failure;
        qWarning().noquote() << (isPayment() ? txt("2027") : QStringLiteral("Error in getData")) + QStringLiteral(": ") + m_model->lastError();
    } else {
        m_status = StatusRequest::success;
    }
    Q_EMIT changed();
}

// Empties the register before asking the store, so rows of the former load or branch do not stay
// on screen while the reply is awaited.
void VoucherRegisterController::loadWhole() {
    m_all = {};
    // The search texts are matched by row position in m_all, so every change to m_all has to mark
    // them stale.
    m_searchTextStale = true;
    showAll();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    m_store->load(m_branches.selectedBranchId(), {this, [this](StoreAnswer<VoucherRows> a) {
        takeList(std::move(a));
        Q_EMIT changed();
    }});
}

// A failed answer leaves an empty register, not the former rows, and its status tells the page
// why.
void VoucherRegisterController::takeList(StoreAnswer<VoucherRows> answer) {
    m_all = answer.ok() ? std::move(answer.value) : VoucherRows{};
    m_searchTextStale = true;
    m_status = answer.status();
    // A load shows every row; the filter choices keep their values.
    showAll();
}

void VoucherRegisterController::showAll() {
    if (!m_loaded) return;
    // Builds the index list that stands for "everything": three vouchers give 0, 1, 2, and an
    // empty register gives an empty list.
    QList<int> all(m_all.size());
    std::iota(all.begin(), all.end(), 0);
    // The model receives the address of m_all together with positions in it. After m_all is
    // replaced or loses rows, the old positions no longer fit, so a new list must be set at once.
    m_loaded->setVouchers(&m_all, std::move(all));
}

// Headers and cell texts are translated when they are built, so a language switch has to make both
// again. The loaded register does this from memory, while the other kind reads again through
// getData(). Before its first load there is no model and nothing to redo.
void VoucherRegisterController::retranslate() {
    if (m_loaded) {
        m_loaded->setColumns(columns());
        m_loaded->rebuildRows();
        Q_EMIT changed();
        return;
    }
    if (!m_model) return;
    m_model->setColumns(columns());
    getData();
}

// The route is put together from the store's system and the voucher kind, for example
// "/local-payment-voucher-add" or "/online-receipt-voucher-add".
void VoucherRegisterController::goToAddVoucher() {
    const QString system = m_store->online() ? QStringLiteral("online") : QStringLiteral("local");
    if (Navigator* nav = Navigator::get())
        nav->to(QStringLiteral("/%1-%2-voucher-add").arg(system, isPayment() ? QStringLiteral("payment") : QStringLiteral("receipt")));
}

// Filters combine: a row must pass method, party and branch, with "all" switching a test off. Each
// run starts from the whole of m_all, so loosening a filter brings rows back, and the result
// replaces whatever a search was showing.
void VoucherRegisterController::narrow() {
    if (m_model) m_model->setFilters(m_method, m_party);
    if (!m_loaded) return Q_EMIT changed();
    // Column positions are looked up once before the loop instead of by name for each row.
    const int method = m_all.column(QStringLiteral("payment_method"));
    const int party = m_all.column(partyField());
    const int branch = m_all.column(QStringLiteral("branch_id"));
    const bool anyMethod = m_method == QLatin1String("all");
    const bool anyParty = m_party == QLatin1String("all");
    const bool anyBranch = m_branch == QLatin1String("all");
    QList<int> shown;
    for (int i = 0; i < m_all.size(); ++i) {
        // The comparison uses stored codes such as "cash", not translated badge texts, so it does
        // not depend on the language.
        if (!anyMethod && m_all.text(i, method) != m_method) continue;
        if (!anyParty && m_all.text(i, party) != m_party) continue;
        if (!anyBranch && m_all.text(i, branch) != m_branch) continue;
        shown.append(i);
    }
    m_loaded->setVouchers(&m_all, std::move(shown));
    Q_EMIT changed();
}

void VoucherRegisterController::applyPaymentMethodFilter(const QString& value) {
    // An empty value means no choice was made and leaves the filter alone; lifting a filter takes
    // the value "all".
    if (value.isEmpty()) return;
    m_method = value;
    narrow();
}

void VoucherRegisterController::applyPartyFilter(const QString& value) {
    if (value.isEmpty()) return;
    m_party = value;
    narrow();
}

void VoucherRegisterController::applyBranchFilter(const QString& value) {
    // Stores without branches ignore this filter, so m_branch keeps its value for them.
    if (value.isEmpty() || !m_store->branches()) return;
    m_branch = value;
    narrow();
}

// Resets the three choices together and shows the rows directly, since with everything at "all"
// there is nothing to test. showAll() does nothing when the store supplies the model.
void VoucherRegisterController::clearFilters() {
    m_method = m_party = m_branch = QStringLiteral("all");
    if (m_model) m_model->setFilters(m_method, m_party);
    showAll();
    Q_EMIT changed();
}

// Both conditions are needed: the store must keep branches and the user must be allowed to see all
// of them. The answer can change once the branches are ready, which is why onInit() sets the
// columns again.
bool VoucherRegisterController::showsBranches() const { return m_store->branches() && m_branches.canViewAllBranches(); }

// Empty whenever the branch column is hidden. A branch without an id is left out because the
// filter could not match it.
QList<std::pair<QString, QString>> VoucherRegisterController::branchChoices() const {
    QList<std::pair<QString, QString>> out;
    if (!showsBranches()) return out;
    for (const BranchesModel& b : m_branches.branches())
        if (b.id) out.append({*b.id, getBranchName(*b.id)});
    return out;
}

// An empty id gets a general text, and an id not among the known branches is shown as it is, so
// the cell still tells branches apart. A name missing in one language gets that language's own
// placeholder, not the name from the other.
QString VoucherRegisterController::getBranchName(const QString& branchId) const {
    if (branchId.isEmpty()) return txt("457");
    for (const BranchesModel& b : m_branches.branches())
        if (b.id && *b.id == branchId) {
            const QString ar = b.nameAr.value_or(QString());
            const QString en = b.nameEn.value_or(QString());
            return translateDatabase(ar.isEmpty() ? QStringLiteral("غير معروف") : ar, en.isEmpty() ? QStringLiteral("Unknown") : en);
        }
    return branchId;
}

// Searches number and party name over the whole register, not just the rows a filter left. An
// empty text brings every row back. It has no effect when the store supplies the model.
void VoucherRegisterController::search(const QString& text) {
    if (!m_loaded) return;
    if (text.isEmpty()) {
        showAll();
        Q_EMIT changed();
        return;
    }
    // The search texts are built on the first search after a change and reused for each further
    // keystroke, so typing does not read every voucher again.
    if (m_searchTextStale) {
        const int number = m_all.column(QStringLiteral("voucher_number"));
        const int name = m_all.column(nameField());
        // One entry is added per voucher in the order of m_all, even when both fields are blank.
        // Skipping one would shift the later entries, and the match positions used below as rows
        // of m_all would point to the wrong vouchers.
        m_searchText.clear();
        m_searchText.reserve(m_all.size());
        // A voucher without a number or a name is passed over on that field.
        for (int i = 0; i < m_all.size(); ++i) m_searchText.add({m_all.text(i, number), m_all.text(i, name)});
        m_searchTextStale = false;
    }
    QList<int> shown;
    m_searchText.forEachMatch(text, [&shown](qsizetype i) { shown.append(int(i)); });
    m_loaded->setVouchers(&m_all, std::move(shown));
    Q_EMIT changed();
}

QList<QVariantMap> VoucherRegisterController::allVouchers() const {
    QList<QVariantMap> out;
    for (int i = 0; i < m_all.size(); ++i) out.append(m_all.map(i));
    return out;
}

// Follows the table's current rows, so filters and search count here, unlike in allVouchers(). The
// list is empty when the store supplies the model.
QList<QVariantMap> VoucherRegisterController::shownVouchers() const {
    QList<QVariantMap> out;
    if (!m_loaded) return out;
    for (int i = 0; i < m_loaded->rowCount(); ++i) out.append(m_loaded->voucherAt(i));
    return out;
}

// The answer comes back through a callback, so the controller is checked again before deleting; by
// then the page may be closed.
void VoucherRegisterController::askDelete(const QString& id) {
    QPointer<VoucherRegisterController> self(this);
    DialogPresenter::confirm(txt("125"), txt("2122"), txt("16"), txt("17"), [self, id](bool yes) {
        if (yes && self) self->deleteVoucher(id);
    }, QStringLiteral("deleteVoucher"));
}

void VoucherRegisterController::deleteVoucher(const QString& id) {
    // Deleting a voucher undoes money: the same users in both systems.
    if (!VoucherDelete::mayDelete(prefs().getString(QStringLiteral("userType")))) {
        CustomDefaultDialogs::permissionDenied();
        return;
    }
    // The row is taken out only after the store reports success, so a refused or failed delete
    // leaves the register as it was.
    m_store->remove(id, {this, [this, id](const StoreAnswer<>& a) {
        if (a.ok()) {
            // The whole register comes back; the filter choices stay as they were.
            if (m_model) m_model->setFilters(QStringLiteral("all"), QStringLiteral("all"));
            const int idColumn = m_all.column(QStringLiteral("id"));
            // Runs from the end because a removal moves the later rows down by one. Removing row 2
            // of 0 to 3 turns row 3 into row 2, which has been checked already; counting upwards
            // would skip it.
            for (int i = m_all.size() - 1; i >= 0; --i)
                if (m_all.text(i, idColumn) == id) m_all.removeAt(i);
            m_searchTextStale = true;
            showAll();
            CustomDefaultDialogs::success(txt("24"), txt(isPayment() ? "2025" : "2048"));
        } else if (a.outcome == StoreOutcome::unreachable) {
            CustomDefaultDialogs::error(txt("105"), txt("479"));
        } else {
            // The store's own message is preferred, with a general text when it sends none.
            CustomDefaultDialogs::error(txt("105"), a.message.isEmpty() ? txt("716") : a.message);
        }
        Q_EMIT changed();
    }});
}

// The result points to a voucher the model holds, or is null when there is no match or no model
// yet. Use it at once or copy it, since a reload may replace what it points to.
const QVariantMap* VoucherRegisterController::voucherById(const QString& id) const {
    if (m_loaded) return m_loaded->voucherById(id);
    return m_model ? m_model->voucherById(id) : nullptr;
}

KitTableModel* VoucherRegisterController::tableModel() const {
    if (m_loaded) return m_loaded;
    return m_model;
}

// Fills what the voucher row alone can tell: names of the cash box and bank and the company's
// details are added by printDataOf().
VoucherPrintData VoucherRegisterController::rowPrintData(const QVariantMap& v, bool receipt) {
    const auto text = [&v](const char* key) {
        const QVariant x = v.value(QString::fromLatin1(key));
        return x.isNull() ? QString() : x.toString();
    };
    VoucherPrintData d;
    d.isReceipt = receipt;
    d.voucherNumber = text("voucher_number");
    d.date = QDateTime::fromString(text("voucher_date"), Qt::ISODate);
    // A missing or unreadable voucher date prints as the current time, so the paper always carries
    // a date.
    if (!d.date.isValid()) d.date = AppClock::now();
    d.amount = text("amount");
    d.paymentMethod = text("payment_method").isEmpty() ? QStringLiteral("cash") : text("payment_method");
    d.partyType = text(receipt ? "payment_from" : "payment_to");
    d.partyName = text(receipt ? "payer_name" : "payee_name");
    // The invoice stays unset, rather than set to an empty text, when the voucher is not tied to
    // one.
    if (!text("invoice_id").isEmpty()) d.invoiceId = text("invoice_id");
    const QString expense = receipt ? QString() : text("expense_type");
    const QString desc = text("description");
    // Joins the two texts only when both exist: "Rent" and "May" give "Rent - May", while one
    // alone stands without the dash. Receipts skip the expense type.
    d.description = !expense.isEmpty() && !desc.isEmpty() ? expense + QStringLiteral(" - ") + desc : (expense.isEmpty() ? desc : expense);
    return d;
}

VoucherPrintData VoucherRegisterController::printDataOf(const QVariantMap& v, bool receipt) {
    const auto text = [&v](const char* key) {
        const QVariant x = v.value(QString::fromLatin1(key));
        return x.isNull() ? QString() : x.toString();
    };
    VoucherPrintData d = rowPrintData(v, receipt);
    d.treasuryName = voucherTreasuryName(text("treasury_id"));
    d.bankName = voucherBankName(text("bank_id"));
    // The company row is read on each call, so a reprint carries the details as they are now, not
    // as they were when the voucher was saved.
    const QVariantMap company = LocalCompanyInfoData::readableCompanyRow();
    const auto field = [&company](const char* key) {
        const QVariant x = company.value(QString::fromLatin1(key));
        return x.isNull() ? QString() : x.toString();
    };
    d.companyName = CompanyInfoModel::paperName(field("name_ar"), field("name_en"));
    d.phone = field("phone");
    d.address = field("address");
    d.taxNumber = field("tax_number");
    if (!field("logo").isEmpty()) d.logoPath = field("logo");
    return d;
}

// Does nothing until a paper asker is set. Stores that reprint through the form take the other
// path; here a running reprint blocks a new one until its mark is cleared.
void VoucherRegisterController::printVoucherFromModel(const QVariantMap& voucher) {
    if (!m_askPaper) return;
    if (m_store->reprintsThroughForm()) return reprintThroughForm(voucher);
    if (!m_printingId.isEmpty()) return;
    QPointer<VoucherRegisterController> self(this);
    const QString id = voucher.value(QStringLiteral("id")).toString();
    // The voucher is captured as a copy, because the reference may come from a model that reloads
    // while the paper question is open. No paper chosen means the user skipped, and no mark has
    // been set yet.
    m_askPaper(voucher.value(QStringLiteral("voucher_number")).toString(), [self, voucher, id](const std::optional<QString>& paper) {
        if (!self || !paper) return;
        self->markPrinting(id);
        // Taken before printing starts, since the error must still be shown with its text if the
        // controller is gone when the print ends.
        const QString errorText = self->printErrorText();
        // Every way the print can end has to pass through here. If the mark were left set, the row
        // would stay waiting and the check at the top would refuse all later reprints.
        const auto finish = [self, errorText, id](const QString& error) {
            if (!error.isEmpty()) {
                qWarning().noquote() << errorText + QStringLiteral(": ") + error;
                CustomDefaultDialogs::error(txt("105"), errorText + QStringLiteral(": ") + error);
            }
            if (self) self->endPrinting(id);
        };
        // Collecting the print data or starting the print may throw before any outcome is
        // reported, so the exception is turned into an ordinary error that also clears the mark.
        try {
            VoucherPrintHelper::printVoucher(printDataOf(voucher, !self->isPayment()), *paper,
                                             [finish](const PrintOutcome& out) { finish(out.ok ? QString() : out.error); });
        } catch (const std::exception& e) {
            finish(QString::fromUtf8(e.what()));
        }
    });
}

// Uses the form's own lists, company and logo for the print. There is no check for a running
// reprint here, so a second one may start and take over the mark.
void VoucherRegisterController::reprintThroughForm(const QVariantMap& voucher) {
    QPointer<VoucherRegisterController> self(this);
    const QString id = voucher.value(QStringLiteral("id")).toString();
    m_askPaper(voucher.value(QStringLiteral("voucher_number")).toString(), [self, voucher, id](const std::optional<QString>& paper) {
        if (!self || !paper) return;
        VoucherFormController* form = self->formController();
        // Checked before the row is marked, so a missing form leaves no row waiting.
        if (!form) return;
        self->markPrinting(id);
        const QString errorText = self->printErrorText();
        form->printStoredVoucher(voucher, *paper, [self, id, errorText](const QString& error) {
            if (!error.isEmpty()) {
                qWarning().noquote() << errorText + QStringLiteral(": ") + error;
                CustomDefaultDialogs::error(txt("105"), errorText + QStringLiteral(": ") + error);
            }
            if (self) self->endPrinting(id);
        });
    });
}

// The id is set before the rows are rebuilt because buildRow() reads it to disable the print
// action and change its icon.
void VoucherRegisterController::markPrinting(const QString& id) {
    m_printingId = id;
    if (m_loaded) m_loaded->rebuildRows();
    Q_EMIT changed();
}

// Suppose voucher A is printing and B is then started: the mark holds B, so the end of A changes
// nothing and B's row goes on waiting until its own print ends.
void VoucherRegisterController::endPrinting(const QString& id) {
    // A later reprint owns the mark now.
    if (m_printingId != id) return;
    m_printingId.clear();
    if (m_loaded) m_loaded->rebuildRows();
    Q_EMIT changed();
}

QString VoucherRegisterController::printErrorText() const { return txt(isPayment() ? "2014" : "2029"); }

VoucherFormController* VoucherRegisterController::formController() {
    // The register's route registers the form; its first lookup starts its lists loading.
    if (isPayment()) return Services::find<PaymentVoucherFormController>();
    return Services::find<ReceiptVoucherFormController>();
}
