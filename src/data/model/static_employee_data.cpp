/*
 * Holds the department, position and allowance tables and answers lookups on them as maps or
 * names. The tables keep plain char pointers, turned into QStrings when a record is built: ids and
 * types as Latin-1, Arabic texts as UTF-8. Departments carry their own English name, while
 * positions and allowances get theirs from the id through englishNameOf. Lookups scan in table
 * order and compare ids exactly, including case.
 */
#include "data/model/static_employee_data.h"

#include <QStringList>

namespace {

// A position has no English name of its own; catalogueRecord derives it from the id, so the id
// must read well as words.
struct CatalogueEntry {
    const char* id;
    const char* nameAr;
};

// nameEn is stored because the id does not always yield it: "sales_marketing" would become "Sales
// Marketing" instead of "Sales & Marketing", and "it_department" would become "IT Department"
// instead of "Information Technology".
struct CatalogueDepartment {
    const char* id;
    const char* nameAr;
    const char* nameEn;
    QList<CatalogueEntry> positions;
};

// type is "fixed" or "percentage" in each row of the table and is passed on as text, with no check
// here.
struct CatalogueAllowance {
    const char* id;
    const char* nameAr;
    const char* type;
    const char* descriptionAr;
};

// Built on the first call and kept until the program ends. It is returned by reference, so the
// pointers catalogueDepartment takes into it stay valid. The order of the rows is the order
// getDepartmentsList and getPositionsForDepartment answer in.
const QList<CatalogueDepartment>& catalogueDepartments() {
    static const QList<CatalogueDepartment> d = {
        {"financial_affairs", "الشؤون المالية", "Financial Affairs",
         {{"chief_accountant", "محاسب أول"}, {"accountant", "محاسب"}, {"assistant_accountant", "مساعد محاسب"},
          {"financial_analyst", "محلل مالي"}, {"auditor", "مراجع حسابات"}, {"cashier", "أمين صندوق"},
          {"budget_specialist", "أخصائي ميزانية"}}},
        {"human_resources", "الموارد البشرية", "Human Resources",
         {{"hr_manager", "مدير الموارد البشرية"}, {"hr_specialist", "أخصائي موارد بشرية"},
          {"recruitment_specialist", "أخصائي توظيف"}, {"training_coordinator", "منسق تدريب"},
          {"payroll_specialist", "أخصائي رواتب"}, {"employee_relations", "علاقات الموظفين"}}},
        {"it_department", "تقنية المعلومات", "Information Technology",
         {{"it_manager", "مدير تقنية المعلومات"}, {"software_developer", "مطور برمجيات"},
          {"system_administrator", "مدير أنظمة"}, {"network_administrator", "مدير شبكات"},
          {"database_administrator", "مدير قواعد بيانات"}, {"technical_support", "دعم فني"},
          {"web_developer", "مطور مواقع"}, {"mobile_developer", "مطور تطبيقات الجوال"}}},
        {"sales_marketing", "المبيعات والتسويق", "Sales & Marketing",
         {{"sales_manager", "مدير المبيعات"}, {"sales_representative", "مندوب مبيعات"},
          {"marketing_manager", "مدير التسويق"}, {"marketing_specialist", "أخصائي تسويق"},
          {"digital_marketing", "تسويق رقمي"}, {"customer_service", "خدمة عملاء"},
          {"business_development", "تطوير الأعمال"}}},
        {"operations", "العمليات والإنتاج", "Operations & Production",
         {{"operations_manager", "مدير العمليات"}, {"production_supervisor", "مشرف إنتاج"},
          {"quality_control", "مراقب جودة"}, {"warehouse_manager", "مدير المستودع"},
          {"logistics_coordinator", "منسق لوجستي"}, {"maintenance_technician", "فني صيانة"}}},
        {"administration", "الإدارة العامة", "General Administration",
         {{"general_manager", "مدير عام"}, {"executive_assistant", "مساعد إداري تنفيذي"},
          {"administrative_assistant", "مساعد إداري"}, {"office_manager", "مدير مكتب"},
          {"receptionist", "موظف استقبال"}, {"secretary", "سكرتير"}}},
        {"legal_compliance", "الشؤون القانونية والامتثال", "Legal & Compliance",
         {{"legal_advisor", "مستشار قانوني"}, {"compliance_officer", "مسؤول امتثال"},
          {"contracts_specialist", "أخصائي عقود"}}},
        {"procurement", "المشتريات والتوريد", "Procurement & Supply",
         {{"procurement_manager", "مدير المشتريات"}, {"buyer", "مشتري"}, {"supplier_relations", "علاقات الموردين"},
          {"inventory_specialist", "أخصائي مخزون"}}},
        {"security_safety", "الأمن والسلامة", "Security & Safety",
         {{"security_manager", "مدير الأمن"}, {"security_officer", "ضابط أمن"}, {"safety_officer", "مسؤول سلامة"}}},
        {"facilities", "المرافق والخدمات", "Facilities & Services",
         {{"facilities_manager", "مدير المرافق"}, {"maintenance_supervisor", "مشرف صيانة"},
          {"cleaning_supervisor", "مشرف نظافة"}, {"driver", "سائق"}}},
    };
    return d;
}

// Employees store these ids, so renaming one makes getAllowanceById answer nullopt for records
// that still hold the old id.
const QList<CatalogueAllowance>& catalogueAllowances() {
    static const QList<CatalogueAllowance> a = {
        {"housing_allowance", "بدل سكن", "fixed", "بدل السكن الشهري للموظف"},
        {"transportation_allowance", "بدل مواصلات", "fixed", "بدل المواصلات والتنقل"},
        {"food_allowance", "بدل طعام", "fixed", "بدل الوجبات اليومية"},
        {"phone_allowance", "بدل هاتف", "fixed", "بدل الهاتف والاتصالات"},
        {"internet_allowance", "بدل إنترنت", "fixed", "بدل الإنترنت للعمل من المنزل"},
        {"family_allowance", "بدل عائلي", "fixed", "بدل الأسرة والأطفال"},
        {"education_allowance", "بدل تعليمي", "fixed", "بدل تعليم الأطفال"},
        {"medical_allowance", "بدل طبي", "fixed", "بدل الرعاية الطبية"},
        {"overtime_allowance", "بدل ساعات إضافية", "percentage", "بدل العمل الإضافي"},
        {"night_shift_allowance", "بدل عمل ليلي", "percentage", "بدل العمل في الفترة الليلية"},
        {"weekend_allowance", "بدل عمل نهاية الأسبوع", "percentage", "بدل العمل في عطلة نهاية الأسبوع"},
        {"holiday_allowance", "بدل عمل العطل الرسمية", "percentage", "بدل العمل في العطل الرسمية"},
        {"sales_commission", "عمولة مبيعات", "percentage", "عمولة على المبيعات المحققة"},
        {"performance_bonus", "مكافأة أداء", "fixed", "مكافأة الأداء المتميز"},
        {"language_allowance", "بدل لغة", "fixed", "بدل إتقان لغات أجنبية"},
        {"certification_allowance", "بدل شهادات مهنية", "fixed", "بدل الحصول على شهادات مهنية"},
        {"experience_allowance", "بدل خبرة", "fixed", "بدل سنوات الخبرة"},
        {"location_allowance", "بدل موقع", "fixed", "بدل العمل في مواقع نائية"},
        {"risk_allowance", "بدل خطر", "percentage", "بدل العمل في بيئة خطرة"},
        {"responsibility_allowance", "بدل مسؤولية", "fixed", "بدل المسؤوليات الإضافية"},
        {"tool_allowance", "بدل أدوات", "fixed", "بدل استخدام الأدوات الشخصية"},
        {"uniform_allowance", "بدل زي موحد", "fixed", "بدل الزي الموحد"},
        {"cleaning_allowance", "بدل تنظيف", "fixed", "بدل تنظيف الملابس"},
        {"travel_allowance", "بدل سفر", "fixed", "بدل السفر والمهام الخارجية"},
    };
    return a;
}

// Builds the three keys that positions and allowances share. For "night_shift_allowance" the
// derived name_en is "Night Shift Allowance".
QVariantMap catalogueRecord(const char* id, const char* nameAr) {
    const QString key = QString::fromLatin1(id);
    return {{QStringLiteral("id"), key},
            {QStringLiteral("name_ar"), QString::fromUtf8(nameAr)},
            {QStringLiteral("name_en"), StaticEmployeeData::englishNameOf(key)}};
}

// Points into the static table, so the caller neither owns nor frees it. An unknown id gives
// nullptr, which callers must test before use.
const CatalogueDepartment* catalogueDepartment(const QString& id) {
    for (const CatalogueDepartment& d : catalogueDepartments())
        if (id == QLatin1String(d.id)) return &d;
    return nullptr;
}

}  // namespace

QString StaticEmployeeData::englishNameOf(const QString& id) {
    // Skipping empty parts guarantees that each word has a first character, which the w[0] below
    // relies on; a leading or doubled underscore would otherwise produce an empty word. An empty
    // id gives an empty name.
    QStringList words = id.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (QString& w : words) {
        // Only a whole word is matched: "hr_manager" becomes "HR Manager", while a longer word
        // that merely contains "it", as in "security_manager", just gets its first letter raised.
        if (w == QLatin1String("hr") || w == QLatin1String("it")) w = w.toUpper();
        else w[0] = w[0].toUpper();
    }
    return words.join(QLatin1Char(' '));
}

// Does not go through catalogueRecord, which would replace the stored English name with one
// derived from the id.
QList<QVariantMap> StaticEmployeeData::getDepartmentsList() {
    QList<QVariantMap> out;
    for (const CatalogueDepartment& d : catalogueDepartments())
        out.append({{QStringLiteral("id"), QString::fromLatin1(d.id)},
                    {QStringLiteral("name_ar"), QString::fromUtf8(d.nameAr)},
                    {QStringLiteral("name_en"), QString::fromUtf8(d.nameEn)}});
    return out;
}

QList<QVariantMap> StaticEmployeeData::getPositionsForDepartment(const std::optional<QString>& departmentId) {
    QList<QVariantMap> out;
    // No department chosen and an unknown department look the same to the caller: both give an
    // empty list.
    if (!departmentId) return out;
    if (const CatalogueDepartment* d = catalogueDepartment(*departmentId))
        for (const CatalogueEntry& p : d->positions) out.append(catalogueRecord(p.id, p.nameAr));
    return out;
}

QList<QVariantMap> StaticEmployeeData::getAllowancesList() {
    QList<QVariantMap> out;
    for (const CatalogueAllowance& a : catalogueAllowances()) {
        // Starts from the shared record and adds the two keys that only allowances have.
        QVariantMap m = catalogueRecord(a.id, a.nameAr);
        m.insert(QStringLiteral("type"), QString::fromLatin1(a.type));
        m.insert(QStringLiteral("description_ar"), QString::fromUtf8(a.descriptionAr));
        out.append(m);
    }
    return out;
}

std::optional<QVariantMap> StaticEmployeeData::getAllowanceById(const QString& allowanceId) {
    // Builds the whole list of maps for each lookup, so a caller resolving many ids can fetch the
    // list once and search that. The match is copied into the result and outlives the temporary
    // list.
    for (const QVariantMap& a : getAllowancesList())
        if (a.value(QStringLiteral("id")).toString() == allowanceId) return a;
    return std::nullopt;
}

QString StaticEmployeeData::getDepartmentName(const QString& departmentId) {
    const CatalogueDepartment* d = catalogueDepartment(departmentId);
    // Since employees store the Arabic name, passing a name already stored returns it as it is,
    // because it matches no id.
    return d ? QString::fromUtf8(d->nameAr) : departmentId;
}

QString StaticEmployeeData::getPositionName(const QString& departmentId, const QString& positionId) {
    // The same position id under the wrong department is not found: "cashier" belongs to
    // "financial_affairs", so asking for it under "it_department" returns "cashier" and not the
    // Arabic name.
    if (const CatalogueDepartment* d = catalogueDepartment(departmentId))
        for (const CatalogueEntry& p : d->positions)
            if (positionId == QLatin1String(p.id)) return QString::fromUtf8(p.nameAr);
    return positionId;
}
