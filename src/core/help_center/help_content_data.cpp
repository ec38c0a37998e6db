#include "core/help_center/help_content_data.h"

#include <initializer_list>
#include <utility>

namespace {

using T = HelpTopic;

// Every key from first to last, both included.
QStringList keyRange(int first, int last) {
    QStringList keys;
    for (int k = first; k <= last; ++k) keys.append(QString::number(k));
    return keys;
}

QStringList keyRanges(std::initializer_list<std::pair<int, int>> ranges) {
    QStringList keys;
    for (const auto& [first, last] : ranges) keys += keyRange(first, last);
    return keys;
}

HelpSubsection keyed(T topic, const char* titleKey, int firstBody, int lastBody, QStringList errors = {}) {
    HelpSubsection s;
    s.topic = topic;
    s.titleKey = QString::fromLatin1(titleKey);
    s.bodyKeys = keyRange(firstBody, lastBody);
    s.relatedErrors = std::move(errors);
    return s;
}

// A keyed title over paragraphs written out in both languages.
HelpSubsection literalBody(T topic, const char* titleKey, QStringList ar, QStringList en) {
    HelpSubsection s;
    s.topic = topic;
    s.titleKey = QString::fromLatin1(titleKey);
    s.bodyAr = std::move(ar);
    s.bodyEn = std::move(en);
    return s;
}

HelpSubsection literal(T topic, const QString& titleAr, const QString& titleEn, QStringList ar, QStringList en) {
    HelpSubsection s = literalBody(topic, "", std::move(ar), std::move(en));
    s.titleAr = titleAr;
    s.titleEn = titleEn;
    return s;
}

HelpSection section(const char* titleKey, const char* icon, QList<HelpSubsection> subsections) {
    HelpSection s;
    s.titleKey = QString::fromLatin1(titleKey);
    s.iconCode = QString::fromLatin1(icon);
    s.subsections = std::move(subsections);
    return s;
}

QStringList L(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* l : lines) out.append(QString::fromUtf8(l));
    return out;
}

QString U(const char* text) { return QString::fromUtf8(text); }

HelpSection gettingStarted() {
    return section("6020", "0xe1b5", {
        keyed(T::companyInfo, "6030", 6050, 6059, {"8", "47", "35"}),
        keyed(T::managers, "6031", 6060, 6069, {"380", "1355"}),
        keyed(T::branchSetup, "6032", 6070, 6079, {"483", "1352", "1351"}),
        keyed(T::printingSetup, "6033", 6080, 6089, {"1523", "1524", "1528", "1530", "1517", "479"}),
        keyed(T::lockScreen, "6034", 6090, 6099, {"1784", "2146", "479"}),
        literal(T::favorites, U("المفضّلة (الوصول السريع)"), U("Favorites (Quick Access)"),
                L({"**الغرض:** اجمع شاشاتك الأكثر استخداماً في مكان واحد مرتّبة حسب الفئة.",
                   "**الإضافة:** من **داخل شاشة المفضّلة** اضغط (إضافة شاشة) ← ابحث عن الشاشة واخترها فتُضاف (تظهر علامة ✓).",
                   "**الحذف:** مرّر المؤشّر فوق بطاقة الشاشة واضغط (×)، أو ألغِ تحديدها من حوار الإضافة.",
                   "**الفتح:** اضغط بطاقة الشاشة للانتقال إليها مباشرة.",
                   "**ملاحظة:** المفضّلة منفصلة لكل وضع (محلي/أونلاين)، وتظهر فقط الشاشات المسموح لك بها."}),
                L({"**Purpose:** Collect your most-used screens in one place, grouped by category.",
                   "**Add:** From **inside the Favorites screen** tap (Add Screen) → search and pick a screen to add it (a ✓ appears).",
                   "**Remove:** Hover over a screen card and tap (×), or unselect it in the Add dialog.",
                   "**Open:** Tap a screen card to navigate to it directly.",
                   "**Note:** Favorites are separate per mode (local/online) and only show screens you have permission for."})),
        literal(T::settingsNew, U("إعدادات حديثة"), U("Recent Settings"),
                L({"**ختم الدفع:** فعّل أو أوقف ظهور ختم (مدفوع) على الفواتير من الإعدادات.",
                   "**الحقول الاختيارية:** تحكّم بإظهار/إخفاء حقول معلومات الشركة والأصناف والفئات لتبسيط الإدخال."}),
                L({"**Payment stamp:** Enable/disable the (Paid) stamp on invoices from settings.",
                   "**Optional fields:** Show/hide fields for company info, items and categories to simplify data entry."})),
    });
}

HelpSection sales() {
    return section("6021", "0xe533", {
        keyed(T::createSalesInvoice, "6035", 6100, 6119, {"176", "605", "695", "225", "1352", "1351"}),
        keyed(T::reprintInvoice, "6036", 6120, 6139),
        keyed(T::editInvoice, "6037", 6140, 6159, {"237", "238", "265", "266"}),
        keyed(T::salesReturns, "6038", 6160, 6179, {"477", "484", "485", "488", "494"}),
        keyed(T::commonSalesErrors, "6039", 6180, 6199, {"123", "176", "605", "177"}),
    });
}

HelpSection purchases() {
    return section("6022", "0xe0c5", {
        keyed(T::createPurchaseInvoice, "6040", 6200, 6219, {"176", "225", "106", "1352", "1351"}),
        keyed(T::purchaseOrders, "6041", 6220, 6239),
        keyed(T::purchaseReturns, "6042", 6240, 6259, {"477", "484", "485", "488"}),
        keyed(T::quotes, "6043", 6260, 6279, {"176", "695"}),
        keyed(T::commonPurchaseErrors, "6044", 6280, 6299, {"176", "177"}),
    });
}

HelpSection inventory() {
    return section("6023", "0xe8cc", {
        keyed(T::addItem, "6300", 6300, 6319, {"173", "172", "539", "8", "47", "1936"}),
        literal(T::excelImport, U("استيراد الأصناف من Excel"), U("Import Items from Excel"),
                L({"**الغرض:** إضافة عدد كبير من الأصناف دفعةً واحدة من ملف Excel.",
                   "**تحضير الملف:** استخدم القالب — صفّ العناوين ثم صفّ لكل صنف؛ القراءة تعتمد على أسماء الأعمدة (header-based).",
                   "**الأعمدة:** الاسم والسعر أساسية، ويمكن إضافة الباركود والوصف.",
                   "**الخطوات:** من شاشة الأصناف اختر **الفئة** ثم (استيراد Excel) ← اختر ملف xlsx/xls ← تأكيد.",
                   "**ملاحظة:** تُضاف الأصناف إلى الفئة المختارة؛ راجِع رسالة النتيجة لعدد المضاف والمتخطّى."}),
                L({"**Purpose:** Add many items at once from an Excel file.",
                   "**Prepare the file:** Use the template — a header row then one row per item; reading is header-based (by column names).",
                   "**Columns:** Name and Price are essential; barcode and description optional.",
                   "**Steps:** From the Items screen pick a **Category** then (Import Excel) → choose an xlsx/xls file → confirm.",
                   "**Note:** Items are added to the chosen category; check the result message for added/skipped counts."})),
        keyed(T::categories, "6320", 6320, 6334, {"173"}),
        keyed(T::customersSuppliers, "6335", 6335, 6354, {"1352", "1351"}),
        keyed(T::warehouses, "6355", 6355, 6374, {"1558", "1564", "1567", "1573", "1575"}),
        keyed(T::stockManagement, "6375", 6375, 6389, {"1374", "1370", "1387"}),
    });
}

HelpSection accounting() {
    return section("6024", "0xe1b8", {
        keyed(T::chartOfAccounts, "6400", 6400, 6414),
        literalBody(T::journalEntries, "6415",
                    L({"**القيد التلقائي:** يُنشأ قيد محاسبي تلقائياً عند إصدار الفاتورة أو السند.",
                       "**ربط/إيقاف الربط:** فعّل أو أوقف توليد القيد التلقائي لكل عملية من مفتاح (القيد التلقائي).",
                       "**القيد اليدوي:** من شاشة القيود أضِف سطوراً واختر الحسابات وأدخل المدين/الدائن.",
                       "**حارس التوازن:** شريط يوضّح الفرق بين إجمالي المدين والدائن — ولا يُحفظ القيد إلا عند تساويهما.",
                       "**الحسابات الأساسية:** يوفّر النظام 15 حساباً أساسياً جاهزاً (الصندوق، البنك، العملاء، الموردون، المبيعات، المشتريات...)."}),
                    L({"**Auto entry:** A journal entry is created automatically when an invoice or voucher is issued.",
                       "**Link/unlink:** Enable or disable auto-entry per operation via the (Auto Journal) toggle.",
                       "**Manual entry:** From the journal screen add lines, pick accounts and enter debit/credit.",
                       "**Balance guard:** A bar shows the difference between total debit and credit — the entry saves only when they match.",
                       "**Core accounts:** 15 ready core accounts (Cash, Bank, Customers, Suppliers, Sales, Purchases...)."})),
        keyed(T::costCenters, "6430", 6430, 6444),
        keyed(T::budgets, "6445", 6445, 6459),
        keyed(T::fixedAssetsDepreciation, "6460", 6460, 6489),
        keyed(T::employeesSalaries, "6490", 6490, 6499),
    });
}

HelpSection accountStatement() {
    // The text tables have no key for this section's title.
    HelpSection s = section("", "0xe85d", {
        literal(T::accountStatement, U("كشف حساب العميل/المورد"), U("Customer/Supplier Statement"),
                L({"**الفتح:** من جدول العملاء أو الموردين اضغط أيقونة (كشف الحساب).",
                   "**الحركات:** تُعرض الفواتير والسدادات والشطب بترتيب زمني (الأحدث أولاً) مع رصيد جارٍ تراكمي.",
                   "**الفلاتر:** الكل / فواتير / سدادات / افتتاحي / شطب، إضافةً إلى فلتر التاريخ (من — إلى).",
                   "**ربط دفعة تحت الحساب:** اربط دفعة غير مخصّصة بفاتورة محدّدة من زرّ (ربط دفعة بفاتورة).",
                   "**شطب الدين المعدوم:** للعملاء فقط، ويظهر عند وجود رصيد مدين موجب.",
                   "**الطباعة:** اطبع الكشف كاملاً PDF بحركاته وإجمالياته.",
                   "**اصطلاح الرصيد:** للعميل موجب=مدين (أحمر) وسالب=دائن (أخضر)؛ وللمورد العكس."}),
                L({"**Open:** From the customers or suppliers table tap the (Statement) icon.",
                   "**Movements:** Invoices, payments and write-offs in chronological order (newest first) with a running balance.",
                   "**Filters:** All / Invoices / Payments / Opening / Write-off, plus a date range filter.",
                   "**Link on-account payment:** Link an unallocated payment to a specific invoice via (Link payment to invoice).",
                   "**Bad-debt write-off:** Customers only, shown when a positive debit balance exists.",
                   "**Printing:** Print the full statement as PDF with movements and totals.",
                   "**Balance convention:** Customer positive=debit (red), negative=credit (green); supplier is reversed."})),
    });
    s.titleAr = U("كشف الحساب");
    s.titleEn = U("Account Statement");
    return s;
}

HelpSection eInvoicing() {
    return section("6026", "0xe3b4", {
        literalBody(T::zatcaOverview, "6550",
                    L({"**ما هي:** الفوترة الإلكترونية متطلّب من هيئة الزكاة والضريبة والجمارك — كل فاتورة تُولَّد إلكترونياً وتُرسَل للهيئة.",
                       "**المرحلتان:** التوليد (فاتورة موقّعة بصيغة XML مع رمز QR) ثم الربط والتكامل (إرسالها للهيئة واستلام ردّها).",
                       "**دور النظام:** يولّد الفاتورة ويوقّعها ويرسلها تلقائياً ويحفظ ردّ الهيئة في السجل."}),
                    L({"**What it is:** E-invoicing is a ZATCA requirement — every invoice is generated electronically and sent to the authority.",
                       "**Two phases:** Generation (a signed XML invoice with a QR code) then Integration (sending it to ZATCA and receiving its response).",
                       "**The system's role:** generates, signs and auto-sends invoices, and stores ZATCA's response in the log."})),
        literalBody(T::zatcaSetup, "6561",
                    L({"**التفعيل (Onboarding):** من شاشة تفعيل ZATCA أدخل بيانات المنشأة لإصدار الشهادة.",
                       "**اسم المنشأة:** الحدّ الأقصى **127 بايت** (الحرف العربي = بايتان، والإنجليزي = بايت) — اختصر الاسم إن تجاوز الحدّ وإلا فشل إصدار الشهادة.",
                       "**رمز التحقّق (OTP):** أنشئ OTP من بوّابة فاتورة (Fatoora) ثم أدخله واضغط (ربط).",
                       "**النتيجة:** يُصدر النظام معرّف الشهادة (CSID) ويحفظه للتوقيع على الفواتير."}),
                    L({"**Onboarding:** From the ZATCA activation screen enter establishment data to issue the certificate.",
                       "**Company name:** Max **127 bytes** (an Arabic letter = 2 bytes, English = 1) — shorten the name if it exceeds the limit, otherwise certificate issuance (CSR) fails.",
                       "**OTP:** Generate an OTP from the Fatoora portal, enter it, then tap (Link).",
                       "**Result:** The system issues the certificate ID (CSID) and stores it for signing invoices."})),
        literalBody(T::zatcaSending, "6570",
                    L({"**الإرسال التلقائي:** تُعالَج الفواتير المعلّقة وتُرسَل للهيئة تلقائياً كل 5 دقائق.",
                       "**سجل الفواتير:** يعرض كل فاتورة وحالتها: مُرسلة / فاشلة / معلّقة، مع عدّاد للفواتير المعلّقة.",
                       "**الفلاتر:** فلترة السجل حسب الحالة وحسب التاريخ.",
                       "**إعادة المحاولة:** يمكن إعادة إرسال الفواتير الفاشلة من السجل."}),
                    L({"**Auto-send:** Pending invoices are processed and sent to ZATCA automatically every 5 minutes.",
                       "**Invoice log:** Shows each invoice and its status: sent / failed / pending, with a pending counter.",
                       "**Filters:** Filter the log by status and by date.",
                       "**Retry:** Failed invoices can be re-sent from the log."})),
        keyed(T::zatcaErrors, "6590", 6590, 6609),
        literalBody(T::zatcaImportantNotes, "6610",
                    L({"**تجديد الشهادة:** عند قرب الانتهاء يظهر مؤشّر ملوّن — جدّد من شاشة الشهادة بإدخال OTP (دون onboarding كامل).",
                       "**عرض الشهادة:** استعرض معرّف الشهادة (CSID) وتاريخ انتهائها وتفاصيلها.",
                       "**حدّ الاسم 127 بايت:** التزم به لتفادي فشل إصدار الشهادة (CSR).",
                       "**ثبات الرقم الضريبي:** لا تُغيّر الرقم الضريبي للمنشأة بعد الربط."}),
                    L({"**Certificate renewal:** A colored indicator appears near expiry — renew from the certificate screen by entering an OTP (no full onboarding).",
                       "**View certificate:** Review the certificate ID (CSID), expiry date and details.",
                       "**127-byte name limit:** Respect it to avoid certificate (CSR) issuance failure.",
                       "**Stable VAT number:** Do not change the establishment VAT number after linking."})),
    });
}

HelpSection printing() {
    return section("6027", "0xe8ad", {
        literalBody(T::printingOverview, "6650",
                    L({"**نموذجان للفاتورة:** كلاسيكي مبسّط، أو تفصيلي ضريبي يعرض الضريبة لكل بند.",
                       "**أحجام الورق:** A4 و A5 والحراري 58mm.",
                       "**ختم الدفع:** فعّل أو أوقف ظهور ختم (مدفوع) على الفاتورة من الإعدادات.",
                       "**طباعة السندات:** سندات القبض والصرف بتصميم موحّد (A4/حراري).",
                       "**طباعة كشف الحساب:** كشف حساب العميل/المورد PDF بحركاته وإجمالياته (A4)."}),
                    L({"**Two invoice templates:** Simplified classic, or detailed tax showing per-line VAT.",
                       "**Paper sizes:** A4, A5 and thermal 58mm.",
                       "**Payment stamp:** Enable/disable a (Paid) stamp on the invoice from settings.",
                       "**Voucher printing:** Receipt and payment vouchers in a unified design (A4/thermal).",
                       "**Statement printing:** Customer/supplier statement PDF with movements and totals (A4)."})),
        keyed(T::thermalPrinter, "6665", 6665, 6679, {"1523", "1524", "1528", "1530", "479"}),
        keyed(T::barcodePrinting, "6680", 6680, 6694, {"1877", "1530"}),
    });
}

HelpSection backup() {
    return section("6028", "0xe1bc", {
        literalBody(T::backupRestore, "6700",
                    L({"**إنشاء نسخة:** من شاشة النسخ الاحتياطي اضغط (إنشاء نسخة) لحفظ نسخة كاملة من قاعدة البيانات.",
                       "**الاستعادة:** اختر ملف النسخة ثم (استعادة) — سيُستبدل المحتوى الحالي بمحتوى النسخة.",
                       "**التشفير (AES):** تُشفَّر النسخ بخوارزمية AES لحماية بياناتك.",
                       "**النسخ التلقائي والاحتفاظ:** ينشئ النظام نسخاً دورية ويُبقي أحدثها ويحذف الأقدم تلقائياً."}),
                    L({"**Create backup:** From the backup screen tap (Create) to save a full copy of the database.",
                       "**Restore:** Pick a backup file then (Restore) — current data is replaced by the backup.",
                       "**Encryption (AES):** Backups are AES-encrypted to protect your data.",
                       "**Auto-backup & retention:** The system creates periodic backups, keeps the newest and deletes the oldest automatically."})),
    });
}

HelpSection faq() {
    HelpSubsection s;
    s.topic = T::faq;
    s.titleKey = QStringLiteral("6720");
    s.bodyKeys = keyRanges({{6720, 6725}, {6732, 6739}, {6742, 6757}, {6762, 6763}, {6766, 6771}});
    return section("6029", "0xe8fd", {s});
}

}  // namespace

const QList<HelpSection>& helpContentData() {
    static const QList<HelpSection> table = {gettingStarted(), sales(),    purchases(), inventory(), accounting(),
                                             accountStatement(), eInvoicing(), printing(),  backup(),    faq()};
    return table;
}
