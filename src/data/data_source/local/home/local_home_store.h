#pragma once

#include "data/data_source/local/home/local_home_data.h"
#include "data/store/home_store.h"

// The dashboard's figures from the local database, each read on its own so
// that one broken table leaves the others' figures intact.
class LocalHomeStore : public HomeStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    void start(QObject*) override {}
    void figures(const HomeFiguresAsked& asked, StoreReply<HomeFigures> reply) override;

private:
    LocalHomeData m_data;
};
