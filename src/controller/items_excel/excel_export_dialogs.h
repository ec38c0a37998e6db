#pragma once

#include "data/model/categories_model.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The dialogs the Excel export asks through: the category picker, a save
// dialog and a folder dialog. The interface library gives the real ones;
// tests register their own. Each opens without a nested event loop and
// answers once through its callback.
class ExcelExportDialogs : public QObject {
    Q_OBJECT
public:
    // A category id, kAllCategories, or nothing when cancelled.
    using Choice = std::function<void(const std::optional<QString>& choice)>;
    // The chosen path, or empty when cancelled.
    using Path = std::function<void(const QString& path)>;

    static constexpr const char* kAllCategories = "__ALL__";

    explicit ExcelExportDialogs(QObject* parent = nullptr) : QObject(parent) {}
    virtual void pickCategory(const QList<CategoriesModel>& categories, Choice done) = 0;
    // Offers only the "xlsx" extension, starting at suggestedName.
    virtual void pickSaveFile(const QString& title, const QString& suggestedName, Path done) = 0;
    virtual void pickFolder(const QString& title, Path done) = 0;

    static ExcelExportDialogs* get();
};
