#pragma once

#include "data/data_source/remote/home/online_home_data.h"
#include "data/store/home_store.h"

#include <QList>

#include <functional>
#include <optional>

class Crud;

// The dashboard's figures from four lists of the current branch, asked one
// after another; a request that fails or a reply that cannot be read leaves
// its figures unread. Its start finishes the documents whose save was cut
// off by a lost reply or a stop.
class OnlineHomeStore : public HomeStore {
public:
    // crud: the client the requests go through; none: the registered one,
    // else one owned by the asking controller.
    explicit OnlineHomeStore(Crud* crud = nullptr) : m_crud(crud) {}

    bool online() const override { return true; }
    bool branches() const override { return true; }
    void start(QObject* receiver) override;
    // Once per store: a dashboard reads its figures once.
    void figures(const HomeFiguresAsked& asked, StoreReply<HomeFigures> reply) override;

private:
    using Step = std::function<void(std::function<void()> next)>;
    static void runSteps(QList<Step> steps);

    Crud* m_crud;
    std::optional<OnlineHomeData> m_data;
    bool m_started = false;
};
