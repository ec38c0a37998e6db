/*
 * Keeps the fields of a cost center form, fills them from the route's argument when editing, and
 * turns them into the record a save sends. The edited center has to be read before the parents are
 * requested, since its id is part of that request. The loaded parents serve twice: they are the
 * choices offered and the source of the saved level. A save that went through replaces the routes
 * with the tree page and leaves the success dialog to the tree's reload, when a tree controller is
 * registered.
 */
#include "controller/cost_centers/cost_center_form_controller.h"

#include "controller/cost_centers/cost_centers_view_controller.h"
#include "core/class/controller_field.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"

#include <QDebug>

#include <algorithm>
#include <exception>

// The base reads the store before it is moved into m_store, and m_branches then asks m_store, so
// m_store has to stay declared ahead of m_branches. The loading sign starts on for the edit form
// only.
CostCenterFormController::CostCenterFormController(bool edit, std::unique_ptr<CostCentersStore> store, QObject* parent)
    : OneSaveFormController(edit, store->online(), parent),
      m_store(std::move(store)),
      m_branches(m_store->branches() ? std::make_unique<BranchesMixin>(this) : nullptr),
      m_loadingParents(edit) {}

void CostCenterFormController::onInit() {
    if (isEdit()) readRouteCenter();
    if (m_branches) m_branches->ensureBranchesInitialized();
    loadParentCostCenters();
}

void CostCenterFormController::loadParentCostCenters() {
    Q_EMIT changed();
    // Stays empty when adding, and also when the edit form has no center, so the request then
    // leaves nothing out.
    const std::optional<qint64> edited = isEdit() && m_center ? m_center->id : std::nullopt;
    m_store->parents(m_branches ? m_branches->selectedBranchId() : std::nullopt, edited,
                     {this, [this](StoreAnswer<QList<CostCenterModel>> a) {
                          // An unreadable list leaves the list empty; the edit form keeps its loading sign.
                          if (a.outcome == StoreOutcome::unreachable) {
                              Q_EMIT changed();
                              return;
                          }
                          // An answer that was reached but is not ok keeps the parents already
                          // held, and still ends the edit form's loading sign below.
                          if (a.ok()) {
                              m_parents = std::move(a.value);
                              // A parent that is no longer offered (made inactive) shows as none.
                              if (isEdit() && m_store->dropsUnofferedParent() && m_parentId &&
                                  std::none_of(m_parents.begin(), m_parents.end(),
                                               [this](const CostCenterModel& c) { return c.id == m_parentId; }))
                                  m_parentId.reset();
                          }
                          if (isEdit()) m_loadingParents = false;
                          Q_EMIT changed();
                      }});
}

CostCenterModel CostCenterFormController::formCenter() const {
    CostCenterModel c;
    // An added center goes out without an id.
    if (isEdit() && m_center) c.id = m_center->id;
    c.code = code.text();
    c.name_ar = nameAr.text();
    c.name_en = englishName();
    c.parent_id = m_parentId;
    c.level = level();
    c.manager_name = managerName.text();
    c.description = description.text();
    // A new center starts active.
    c.is_active = !isEdit() || m_active ? 1 : 0;
    return c;
}

void CostCenterFormController::runSave() {
    Q_EMIT changed();
    const QString title = translateDatabase("نجاح", "Success");
    const QString errorTitle = translateDatabase("خطأ", "Error");
    const QString done = isEdit() ? translateDatabase("تم تعديل المركز التكاليفي بنجاح", "Cost center updated successfully")
                                  : translateDatabase("تم إضافة المركز التكاليفي بنجاح", "Cost center added successfully");
    const QString route = viewRoute();
    // The reply holds its own copies of the texts and the route, worked out before the request is
    // sent.
    StoreReply<> reply(this, [this, title, errorTitle, done, route](const StoreAnswer<>& a) {
        // Ends the save on both outcomes, which is why it stands ahead of the early return for a
        // refusal.
        endSave();
        if (!a.ok()) {
            CustomDefaultDialogs::error(errorTitle, a.message);
            return;
        }
        // The route changes before the tree controller is looked up, so the lookup finds what is
        // registered once the view route has been opened. The steps after this use captured copies
        // and none of the form's fields.
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(route);
        if (auto* tree = Services::find<CostCentersViewControllerImp>())
            tree->getData([title, done] { CustomDefaultDialogs::success(title, done); });
        else
            CustomDefaultDialogs::success(title, done);
    });
    if (isEdit()) {
        m_store->edit(formCenter(), std::move(reply));
        return;
    }
    // No selection and the kAll choice both go to the store as an empty branch; any other id is
    // sent as it is.
    const std::optional<QString> branch = m_branches ? m_branches->selectedBranchId() : std::nullopt;
    m_store->add(formCenter(), branch && *branch != BranchesMixin::kAll ? *branch : QString(), std::move(reply));
}

void CostCenterFormController::setSelectedParentId(std::optional<qint64> id) { setAndRepaint(*this, m_parentId, id); }

void CostCenterFormController::setIsActive(bool on) { setAndRepaint(*this, m_active, on); }

void CostCenterFormController::setCostCenter(const CostCenterModel& center) {
    m_center = center;
    code.setText(center.code);
    nameAr.setText(center.name_ar);
    nameEn.setText(center.name_en.value_or(QString()));
    managerName.setText(center.manager_name.value_or(QString()));
    description.setText(center.description.value_or(QString()));
    m_parentId = center.parent_id;
    // Only a stored 1 turns the switch on; a missing value or another number leaves it off.
    m_active = center.is_active.value_or(0) == 1;
    Q_EMIT changed();
}

void CostCenterFormController::readRouteCenter() {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    const QVariant arg = nav->arguments().toMap().value(QStringLiteral("costCenter"));
    if (!arg.isValid()) return;
    try {
        // The whole record is parsed before a field is set, so a center that throws here leaves
        // the form as it was.
        setCostCenter(CostCenterModel::fromJson(arg.toMap()));
    } catch (const std::exception& e) {
        qWarning().noquote() << "cost center form: unreadable center:" << QString::fromUtf8(e.what());
    }
}

// Looks the parent up in the loaded list: a parent of level 2 gives 3, one without a stored level
// gives 1, and one chosen before the list has arrived gives 0.
qint64 CostCenterFormController::level() const {
    if (!m_parentId) return 0;
    for (const CostCenterModel& c : m_parents)
        if (c.id == m_parentId) return c.level.value_or(0) + 1;
    return 0;
}

QString CostCenterFormController::englishName() const {
    const QString en = nameEn.text();
    return en.isEmpty() ? nameAr.text() : en;
}

std::optional<QString> CostCenterFormController::requiredRule(const QString& value) {
    // Trimming serves the test only; formCenter() sends the text as typed.
    if (value.trimmed().isEmpty()) return requiredText();
    return std::nullopt;
}

QString CostCenterFormController::viewRoute() const {
    return isOnline() ? QStringLiteral("/online-cost-centers-view") : QStringLiteral("/local-cost-centers-view");
}

// The English name needs no check, because englishName() falls back to the Arabic one.
bool CostCenterFormController::requiredFilled() const {
    return !requiredRule(code.text()) && !requiredRule(nameAr.text());
}
