/*
 * Loads the signed-in user's record and then the branch list through chained callbacks, keeping
 * one selected branch id for the host controller. The user step comes first because it settles
 * whether the user is an admin, which the branch step needs before it may pick a default branch.
 * Both steps run their continuation even when the reply was rejected or malformed, so the chain
 * still reaches its end.
 */
#include "controller/branches/branches_mixin.h"

#include "core/class/controller.h"
#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/crud_access.h"
#include "core/functions/json_id_text.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonObject>


namespace {

// An absent key gives nullopt, which callers can tell apart from a stored empty string. The same
// answer comes back when there is no services object.
std::optional<QString> pref(const QString& key) {
    MyServices* s = MyServices::instance();
    if (!s || !s->sharedPreferences().contains(key)) return std::nullopt;
    return s->sharedPreferences().getString(key);
}

QString shown(const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); }

// "data" of a successful reply as a list of objects; anything else is a
// malformed reply and throws like a failed record read.
QJsonArray objectsOf(const QJsonObject& reply) {
    // A missing "data" key reads as undefined, which is not an array, so it throws as well.
    const QJsonValue data = reply.value(QStringLiteral("data"));
    if (!data.isArray()) throw JsonRead::RecordReadError(QStringLiteral("\"data\" is not a list"));
    const QJsonArray list = data.toArray();
    // Checks every element before returning, so callers can use toObject() without a test of their
    // own. An empty list passes.
    for (const QJsonValue& v : list)
        if (!v.isObject()) throw JsonRead::RecordReadError(QStringLiteral("an element of \"data\" is not an object"));
    return list;
}

}  // namespace

// Both data sources take m_crud, so it must stay declared before them in the class: members are
// initialised in declaration order.
BranchesMixin::BranchesMixin(Controller* host)
    : m_host(host), m_crud(sharedCrudOr(host)), m_branchesData(m_crud), m_managersData(m_crud) {}

void BranchesMixin::notify() {
    if (m_host) Q_EMIT m_host->changed();
}

QString BranchesMixin::idText(const QJsonValue& v) { return JsonRead::idText(v); }

// False until a user record has been taken, so the answer means little before loadCurrentManager
// has finished.
bool BranchesMixin::canViewAllBranches() const {
    return m_currentManager && m_currentManager->userType.value_or(QString()) == ManagersModel::kAdmin;
}

void BranchesMixin::ensureBranchesInitialized(std::function<void()> done) {
    if (m_loaded) {
        Console::print(QStringLiteral("ℹ️ الفروع محملة مسبقاً"));
        Console::print(QStringLiteral("   selectedBranchId: ") + shown(m_selectedBranchId));
        if (done) done();
        return;
    }
    Console::print(QStringLiteral("🔄 بدء تحميل الفروع..."));
    m_loading = true;
    notify();
    loadCurrentManager([this, done] {
        loadBranches([this, done] {
            // Set even when a reply was unusable, so a later call does not send the requests
            // again. Both flags change before notify() and done(), so whoever reacts to them sees
            // the finished state.
            m_loaded = true;
            m_loading = false;
            Console::print(QStringLiteral("✅ انتهى تحميل الفروع بنجاح"));
            Console::print(QStringLiteral("   canViewAllBranches: ") +
                           (canViewAllBranches() ? QStringLiteral("true") : QStringLiteral("false")));
            Console::print(QStringLiteral("   selectedBranchId النهائي: ") + shown(m_selectedBranchId));
            notify();
            if (done) done();
        });
    });
}

void BranchesMixin::loadCurrentManager(std::function<void()> next) {
    if (!pref(QStringLiteral("id"))) {
        Console::print(QStringLiteral("⚠️ لم يتم العثور على ID المستخدم"));
        next();
        return;
    }
    // The cached record stands in only when an accepted reply cannot be read. After a rejected
    // reply, or a list without this user, m_currentManager stays as it was.
    m_managersData.getData(m_host, [this, next](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) {
            try {
                takeManager(r.data);
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("❌ خطأ في تحميل المدير: ") + QString::fromUtf8(e.what()));
                _loadManagerFromCache();
            }
        }
        // Called outside the try block, so an exception from the next step is not taken for a
        // failed user load.
        next();
    });
}

bool BranchesMixin::takeManager(const QJsonObject& reply) {
    const QString myId = pref(QStringLiteral("id")).value_or(QString());
    // objectsOf checks the whole list before the loop starts, so a malformed reply throws before
    // any member changes.
    for (const QJsonValue& v : objectsOf(reply)) {
        const QJsonObject user = v.toObject();
        // Ids are compared as text because the stored one is a string: a numeric 7 in the reply
        // becomes "7" and matches a stored "7".
        if (idText(user.value(QStringLiteral("id"))) != myId) continue;
        m_currentManager = ManagersModel::fromJson(user.toVariantMap());
        const QJsonValue branch = user.value(QStringLiteral("branch_id"));
        Console::print(QStringLiteral("✅ المدير الحالي: ") + m_currentManager->name.value_or(QString()));
        Console::print(QStringLiteral("   userType: ") + m_currentManager->userType.value_or(QString()));
        Console::print(QStringLiteral("   branchId من DB: ") + idText(branch));
        if (canViewAllBranches()) {
            Console::print(QStringLiteral("✅ مدير - سيتم تعيين selectedBranchId من أول فرع"));
        } else if (branch.isNull() || branch.isUndefined()) {
            Console::print(QStringLiteral("⚠️ موظف بدون فرع محدد!"));
        } else {
            // A non-admin's own branch replaces one the host has preset; the admin path leaves a
            // preset branch alone.
            m_selectedBranchId = idText(branch);
            Console::print(QStringLiteral("✅ موظف - تم تعيين selectedBranchId: ") + *m_selectedBranchId);
        }
        return true;
    }
    Console::print(QStringLiteral("⚠️ لم يتم العثور على المدير في القائمة"));
    return false;
}

void BranchesMixin::_loadManagerFromCache() {
    const std::optional<QString> userType = pref(QStringLiteral("userType"));
    if (!userType) {
        Console::print(QStringLiteral("⚠️ لا توجد بيانات مخزنة للمدير"));
        return;
    }
    ManagersModel m;
    m.id = pref(QStringLiteral("id"));
    m.name = pref(QStringLiteral("name"));
    m.userType = userType;
    m.branchId = pref(QStringLiteral("branch_id"));
    m.applyDefaultPermissions();
    m_currentManager = m;
    Console::print(QStringLiteral("ℹ️ استخدام بيانات المدير المخزنة: ") + m.name.value_or(QString()) +
                   QStringLiteral(" (") + *userType + QLatin1Char(')'));
    // Follows the same rule as takeManager, except that an empty stored branch also counts as none
    // and leaves the selection unchanged.
    if (!canViewAllBranches() && m.branchId && !m.branchId->isEmpty()) {
        m_selectedBranchId = m.branchId;
        Console::print(QStringLiteral("ℹ️ موظف (مخزن) - selectedBranchId: ") + *m_selectedBranchId);
    }
}

void BranchesMixin::loadBranches(std::function<void()> next) {
    m_branchesData.getData(m_host, [this, next](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) {
            try {
                QList<BranchesModel> loaded;
                for (const QJsonValue& v : objectsOf(r.data)) loaded.append(BranchesModel::fromJson(v.toObject().toVariantMap()));
                // Replaced only once every element has been read.
                m_branches = loaded;
                Console::print(QStringLiteral("✅ تم تحميل ") + QString::number(m_branches.size()) + QStringLiteral(" فرع"));
                // Only an admin without a choice gets the first branch. With branches "3" and "5",
                // an unset selection becomes "3", while a preset "5" or "all" is kept.
                if (canViewAllBranches() && (!m_selectedBranchId || m_selectedBranchId->isEmpty()) &&
                    !m_branches.isEmpty()) {
                    m_selectedBranchId = m_branches.first().id;
                    Console::print(QStringLiteral("✅ admin - تم تعيين selectedBranchId لأول فرع: ") +
                                   shown(m_selectedBranchId));
                }
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("❌ خطأ في تحميل الفروع: ") + QString::fromUtf8(e.what()));
            }
        }
        next();
    });
}

void BranchesMixin::onBranchChanged(const std::optional<QString>& branchId) {
    // The id is taken as given, without looking it up in m_branches.
    m_selectedBranchId = branchId;
    Console::print(QStringLiteral("🔄 تم تغيير الفرع إلى: ") + shown(branchId));
    notify();
}

QString BranchesMixin::getBranchNameForPDF(const std::optional<QString>& branchId) const {
    if (!branchId || branchId->isEmpty() || *branchId == kAll) return txt("1349");
    if (m_branches.isEmpty()) return *branchId;
    for (const BranchesModel& b : m_branches) {
        // A branch without an id compares as "", which cannot match because an empty branchId has
        // already returned above.
        if (b.id.value_or(QString()) != *branchId) continue;
        const QString lang = pref(QStringLiteral("lang")).value_or(QStringLiteral("ar"));
        // Only "ar" selects the Arabic name, and a missing language preference counts as "ar"; any
        // other value selects the English one. A missing name gives the id, not the name in the
        // other language.
        const std::optional<QString> name = lang == QLatin1String("ar") ? b.nameAr : b.nameEn;
        return name ? *name : *branchId;
    }
    return *branchId;
}
