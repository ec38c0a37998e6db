/*
 * Runs an online customer or supplier list from loading to printing. Once the branches are ready
 * it requests the rows and the company record; Model turns each row of the reply into an entry
 * through fromJson. Replies come through OnlinePartyListBase::load, which lets only the newest one
 * in, and each accepted reply ends with a status and changed(). m_online holds what loading and
 * printing share: the branches, the company record and the printing flag.
 */
#pragma once

#include "controller/online_controller/parties/online_party_list_controller.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "data/data_source/remote/crud_access.h"
#include "documents/report_docs/party_list_print.h"

#include <QJsonArray>
#include <QPointer>
#include <QTimer>

// An online customer or supplier list over the server's rows of one kind.
template <class Model>
class OnlinePartyListOf : public PartyListOf<Model> {
public:
    // The base class is built before m_online, so the host pointer handed over here already refers
    // to a constructed list controller.
    OnlinePartyListOf(PartyKind kind, OnlinePartyData::Kind dataKind, QObject* parent)
        : PartyListOf<Model>(kind, true, parent), m_online(this), m_data(dataKind, sharedCrudOr(this)) {}

    void onInit() override {
        // The load waits for the branches because its fields contain the selected branch id.
        m_online.branches.ensureBranchesInitialized([this] {
            getData();
            m_online.loadCompanyInfo(this);
        });
    }

    void getData() override {
        this->setStatus(StatusRequest::loading);
        Q_EMIT this->changed();
        m_online.load(m_data, this, [this](const CrudResult& r) {
            // A failed request or a refused reply changes only the status; the rows of the last
            // good answer stay in the list.
            if (!r.isSuccess()) {
                this->setStatus(r.status);
            } else {
                const StatusRequest status = CrudOutcome::ofListReply(r.data);
                if (status == StatusRequest::success) {
                    QList<Model> rows;
                    // Elements that are not objects are skipped: an array of an object, a null and
                    // an object gives two rows.
                    for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                        if (v.isObject()) rows.append(Model::fromJson(v.toObject().toVariantMap()));
                    this->replaceAll(std::move(rows));
                    this->setStatus(StatusRequest::success);
                } else if (status == StatusRequest::empty) {
                    // No parties: nothing of an earlier answer stays on screen or in a print.
                    this->replaceAll({});
                    this->setStatus(StatusRequest::empty);
                } else {
                    this->setStatus(StatusRequest::failure);
                }
            }
            Q_EMIT this->changed();
        });
    }

    bool canViewAllBranches() const override { return m_online.branches.canViewAllBranches(); }
    QString getBranchName(const std::optional<QString>& branchId) const override { return m_online.branchName(branchId); }
    bool isPrinting() const override { return m_online.printing; }
    BranchesMixin* branchesMixin() override { return &m_online.branches; }
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_online.companyInfo; }

    // Prints the shown rows; done(true) once the document was handed over.
    void printList(std::function<void(bool)> done = {}) {
        // The permission is tested before the printing flag is set, so a refusal has no flag to
        // undo and still answers done with false.
        if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_export_data")))) {
            if (done) done(false);
            return;
        }
        m_online.printing = true;
        Q_EMIT this->changed();
        QPointer<QObject> self(this);
        // The short delay returns to the event loop, so the view can show the printing state
        // before the work starts. With this as context, the timer does not fire once the
        // controller is destroyed.
        QTimer::singleShot(100, this, [this, done] {
            m_online.branches.ensureBranchesInitialized([this, done] {
                PartyListPrint::printOnline(this->kind(), this->printRows(), m_online.companyInfo,
                                            m_online.printBranchLabel(), this, [this, done](bool ok) {
                                                // The flag is cleared on success and failure alike,
                                                // before done runs. The success message waits on a
                                                // timer and so appears after done was called.
                                                m_online.printing = false;
                                                Q_EMIT this->changed();
                                                if (ok)
                                                    QTimer::singleShot(300, this, [] {
                                                        CustomDefaultDialogs::success(txt("24"), txt("387"));
                                                    });
                                                if (done) done(ok);
                                            });
            });
        });
    }
    void print() override { printList(); }

protected:
    OnlinePartyListBase m_online;
    OnlinePartyData m_data;
};
