#pragma once

#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/categories_model.h"
#include "data/model/items_model.h"
#include "data/store/items_store.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

#include "controller/branches/branches_mixin.h"

// What the item add and edit forms of either system share: the five text
// fields, the category, the unit and add-on rows, the picked image, the
// branch (where items belong to branches) and the state of the last load or
// save, over the system's ItemsStore. The section switches ("use_units",
// ...) count as on when unset and are read at every use.
class ItemFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    explicit ItemFormController(std::unique_ptr<ItemsStore> store, QObject* parent = nullptr);
    ~ItemFormController() override;

    ItemsStore& store() const { return *m_store; }
    // The items list of the form's system.
    QString listRoute() const;

    // The branch state of a form whose items belong to branches.
    BranchesMixin& branches() { return *m_branches; }
    const BranchesMixin& branches() const { return *m_branches; }

    void onClose() override { disposeFocusNodes(); }

    TextEditingController nameAr;
    TextEditingController nameEn;
    TextEditingController descriptionAr;
    TextEditingController descriptionEn;
    TextEditingController barcodeController;
    FormKey formKey;

    StatusRequest statusRequest() const { return m_status; }

    // Categories for the drop-down; each getCategorise replaces the list, so
    // a form loaded again (a quick add opened twice) lists each one once.
    // Where items belong to branches, the installation's branch's, and
    // without a selected branch the error "105" / "1351" and no request.
    const QList<CategoriesModel>& categoriesList() const { return m_categories; }
    const std::optional<QString>& selectedCategoryId() const { return m_categoryId; }
    void setSelectedCategoryId(const QString& id);
    void getCategorise();

    // Rows as the data source takes them: "unit_name_ar", "unit_name_en",
    // "unit_price" (a number); "addons_name_ar", "addons_name_en", "addons_price".
    const QList<QVariantMap>& unitRows() const { return m_units; }
    const QList<QVariantMap>& addons() const { return m_addons; }
    void addUnit();
    void removeUnit(int index);
    void addAddons();
    void removeAddons(int index);
    // A row field's change; a price field's text is read as a number (0 when
    // it is none). No refresh: the row's own field already shows the text.
    void setUnitField(int index, const QString& key, const QString& text);
    void setAddonField(int index, const QString& key, const QString& text);

    const std::optional<QString>& pickedImage() const { return m_pickedImage; }
    // The picker's answer replaces the pick; cancelling drops it.
    void chooseImage();
    // The first dropped path counts, and only with a lower-case ".png",
    // ".jpg" or ".jpeg" ending; true when it was taken.
    bool dropImage(const QStringList& paths);
    void _removeImage();
    // The online forms name the picker's action so; it is the same one.
    void choseImage() { chooseImage(); }

    // The add forms' "Auto Generate" barcode switch (off in the edit forms):
    // while it is on, the barcode field holds a new random EAN-13 code.
    bool autoGenerateBarcode() const { return m_autoGenerate; }
    const std::optional<QString>& generatedBarcode() const { return m_generated; }
    void toggleAutoGenerate(bool on);

    static bool switchOn(const QString& key);
    // Whether the save refuses an item without a picture ("show_images" on).
    static bool requiresImage() { return switchOn(QStringLiteral("show_images")); }
    static std::optional<QString> validateNameAr(const QString& text);
    static std::optional<QString> validateNameEn(const QString& text);
    // A price field's text as the number stored: 0 when empty or not a number.
    static double priceOf(const QString& text);
    // The stored price shown in a row's field, as every amount shows ("0.00" for a new row).
    static QString priceText(const QVariant& price);

Q_SIGNALS:
    // Rows were added or removed: the sections rebuild their cards.
    void rowsChanged();

protected:
    void setStatus(StatusRequest s);
    // Sets the state without a refresh (the caller refreshes once after).
    void setStatusQuiet(StatusRequest s) { m_status = s; }
    // The form's draft for the store: its fields, rows and picked image.
    ItemDraft draft(const QString& barcode) const;
    // After a save: delayMs later the list alone on the stack; a list that
    // holds its load (it is not read as shown) is loaded again.
    void showListAfter(int delayMs) const;
    // Turns the barcode switch on with a new code, without a refresh.
    void startAutoBarcode();
    // The barcode a save sends: the generated code while the switch is on.
    QString barcodeToSave() const;
    // The add forms' save: an item without units gets one named like the
    // item, at price 0 (refreshed); then the barcode and image the section
    // switches ask for, each refusal with its dialog. True when they pass.
    void addDefaultUnitIfNone();
    bool passesSwitchChecks(const QString& barcode) const;
    // The edit forms: the item's fields, category and rows into the form
    // (no refresh; the picked image is dropped), and whether the form still
    // holds exactly what item has (prices compared as numbers).
    void loadItemFields(const ItemsModel& item);
    bool sameItemFields(const ItemsModel& item) const;

    std::unique_ptr<ItemsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    QList<QVariantMap> m_units;
    QList<QVariantMap> m_addons;
    std::optional<QString> m_categoryId;
    std::optional<QString> m_pickedImage;
    bool m_autoGenerate = false;
    std::optional<QString> m_generated;

private:
    StatusRequest m_status = StatusRequest::none;
    QList<CategoriesModel> m_categories;
};
