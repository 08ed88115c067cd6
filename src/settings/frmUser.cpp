#include "settings/frmUser.h"

#include "app/BoundControls.h"
#include "app/DataLocation.h"
#include "app/DocumentFolder.h"
#include "app/EditablePicture.h"
#include "app/ExtraFieldBox.h"
#include "app/FormRows.h"
#include "app/PictureCommands.h"
#include "app/Placed.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "data/BankAccount.h"
#include "data/ExtraFields.h"
#include "data/QuoteNumber.h"
#include "settings/CompanyStore.h"
#include "settings/LimitedTextEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Every page puts its rows in the same columns, in twips.
constexpr FormRows::Columns pageColumns {
    .labelLeft = 120, .labelWidth = 2040, .boxLeft = 2280, .top = 240, .pitch = 375, .height = 315
};
constexpr int fullWidth = 4920;
constexpr int shortWidth = 1200;
// Logos are kept at a size that prints well; larger pictures are scaled down to it.
const QSize largestLogo(1024, 1024);

ChildWindow::Settings userSettings()
{
    return ChildWindow::Settings::form(QStringLiteral("frmUser"), frmUser::tr("User"),
                                       twipsSize(7680, 7560))
        .onBlue()
        .editing(frmUser::tr("The company settings"), frmUser::tr("Record Update"));
}

QLineEdit *newBox(const QString &column)
{
    auto *box = new QLineEdit;
    box->setObjectName(QStringLiteral("txt") + column);
    return box;
}

// A label after a box on the row just added ("%", "Days").
void unitLabel(QWidget *page, const FormRows &rows, const QString &name, const QString &text,
               int left)
{
    placed(new QLabel(text, page), name,
           twipsRect(left, rows.nextTop() - pageColumns.pitch, 720, pageColumns.height));
}

} // namespace

frmUser::frmUser(Services &services, QWidget *parent)
    : ChildWindow(services, userSettings(), parent)
{
    createControls();
}

frmUser::~frmUser() = default;

void frmUser::createControls()
{
    m_pages = placed(new QTabWidget(this), QStringLiteral("Tab1"), rect());
    auto *first = new QWidget;
    first->setObjectName(QStringLiteral("Page1"));
    auto *second = new QWidget;
    second->setObjectName(QStringLiteral("Page2"));
    m_pages->addTab(first, tr("Page 1"));
    m_pages->addTab(second, tr("Page 2"));
    auto *third = new QWidget;
    third->setObjectName(QStringLiteral("PageEInvoice"));
    m_pages->addTab(third, tr("E-Invoice"));
    auto *invoices = new QWidget;
    invoices->setObjectName(QStringLiteral("PageInvoices"));
    m_pages->addTab(invoices, tr("Invoices"));
    createFirstPage(first);
    createSecondPage(second);
    createEInvoicePage(third);
    createInvoicesPage(invoices);

    // The window's frame has no close box: Close, Escape and Ctrl+W close it, each through the
    // check that writes the record or asks whether to stay.
    auto *close = new QPushButton(tr("&Close"));
    close->setObjectName(QStringLiteral("btnClose"));
    close->setToolTip(tr("Save the company settings and close the window"));
    m_pages->setCornerWidget(close, Qt::TopRightCorner);
    connect(close, &QAbstractButton::clicked, this, &ChildWindow::closeRequested);
}

void frmUser::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit closeRequested();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void frmUser::createEInvoicePage(QWidget *page)
{
    // What electronic invoices need of the company beyond its record: kept as extra fields.
    FormRows rows(page, pageColumns);
    ExtraFieldBoxes extras(m_rsUser, QStringLiteral("CompanyName"), data::extra::company, false);
    const auto extraRow
        = [&](const QString &field, const QString &label, int width, const QString &toolTip) {
              QLineEdit *box = newBox(field);
              box->setToolTip(toolTip);
              rows.add(QStringLiteral("lbl") + field, label, box, width);
              extras.add(box, field);
              return box;
          };
    extraRow(QStringLiteral("VatId"), tr("VAT ID:"), 2400,
             tr("The company's VAT identifier with its country's two letters, "
                "e.g. DK12345678"));
    extraRow(QStringLiteral("TaxNumber"), tr("Tax Number:"), 2400,
             tr("The company's national tax number"));
}

QLineEdit *frmUser::checkedBox(const QString &column, const QString &label,
                               const std::function<QString(const QString &)> &problem)
{
    QLineEdit *box = newBox(column);
    m_checked.append({ box, label, problem });
    // Only what is typed is checked: a value stored before, right or wrong, never keeps the
    // window from closing over other edits.
    connect(box, &QLineEdit::textEdited, this, [this, box] { m_editedBoxes.insert(box); });
    return box;
}

void frmUser::createInvoicesPage(QWidget *page)
{
    FormRows rows(page, pageColumns);
    // The bank account the invoices ask to be paid to, and the one currency the print, the
    // payment code and the e-invoice all use.
    const QString ibanLabel = tr("IBAN:");
    // No box cuts what it holds to a length: a value stored before is shown whole, and a typed
    // one of the wrong length is refused with the reason. An emptied IBAN or BIC box means none.
    QLineEdit *iban = checkedBox(QStringLiteral("CompanyIBAN"), ibanLabel, [](const QString &text) {
        return text.trimmed().isEmpty() ? QString() : data::ibanProblem(text, tr("IBAN:"));
    });
    iban->setToolTip(tr("The company's IBAN, e.g. DK50 0040 0440 1162 43; it is "
                        "shown in groups of four"));
    rows.add(QStringLiteral("lblCompanyIBAN"), ibanLabel, iban, fullWidth);
    m_rsUser.bind(boundFormatted(
                      iban, [](const QString &stored) { return data::ibanGrouped(stored); },
                      [](const QString &typed) { return data::ibanElectronic(typed); }),
                  QStringLiteral("CompanyIBAN"));

    const QString bicLabel = tr("BIC:");
    QLineEdit *bic = checkedBox(QStringLiteral("CompanyBIC"), bicLabel, [](const QString &text) {
        return text.trimmed().isEmpty() ? QString() : data::bicProblem(text, tr("BIC:"));
    });
    bic->setToolTip(tr("The bank's BIC (SWIFT code) of 8 or 11 characters, "
                       "e.g. DABADKKK"));
    rows.add(QStringLiteral("lblCompanyBIC"), bicLabel, bic, 2400);
    m_rsUser.bind(boundFormatted(
                      bic, [](const QString &stored) { return stored; },
                      [](const QString &typed) { return data::bicElectronic(typed); }),
                  QStringLiteral("CompanyBIC"));

    const QString currencyLabel = tr("Invoice Currency:");
    QLineEdit *currency
        = checkedBox(QStringLiteral("CompanyCurrency"), currencyLabel, [](const QString &text) {
              return text.trimmed().isEmpty()
                  ? tr("Invoice Currency: give the invoices' currency as its ISO "
                       "4217 code, such as EUR.")
                  : data::currencyProblem(text, tr("Invoice Currency:"));
          });
    currency->setToolTip(tr("The invoices' currency as its ISO 4217 code, e.g. EUR; "
                            "the printed invoice, its payment code and its "
                            "e-invoice all use it"));
    rows.add(QStringLiteral("lblCompanyCurrency"), currencyLabel, currency, shortWidth);
    m_rsUser.bind(boundFormatted(
                      currency, [](const QString &stored) { return stored; },
                      [](const QString &typed) { return data::currencyCodeOf(typed); }),
                  QStringLiteral("CompanyCurrency"));

    // An account that is no IBAN (a file of the older program may hold one), printed on the
    // giro form when the IBAN box is empty.
    QLineEdit *other = newBox(QStringLiteral("CompanyBankAcount"));
    other->setToolTip(tr("A bank account that is no IBAN, printed on the giro form "
                         "when the IBAN box is empty"));
    rows.add(QStringLiteral("lblCompanyBankAcount"), tr("Other Account:"), other, fullWidth);
    bindControl(m_rsUser, other, QStringLiteral("CompanyBankAcount"));

    // How quotes are numbered; the store refuses a quote numbered by a pattern that cannot be.
    const QString quoteLabel = tr("Quote Numbers:");
    QLineEdit *quotePattern = checkedBox(QStringLiteral("QuoteNumberPattern"), quoteLabel,
                                         [](const QString &text) {
                                             return data::quoteNumberPatternProblem(text);
                                         });
    quotePattern->setToolTip(tr("How quotes are numbered: {YYYY} is the year, {NNNN} the "
                                "counter (four digits), which starts at 1 each year, e.g. "
                                "Q-{YYYY}-{NNNN} gives Q-2027-0001"));
    rows.add(QStringLiteral("lblQuoteNumberPattern"), quoteLabel, quotePattern, shortWidth * 2);
    m_rsUser.bind(boundFormatted(
                      quotePattern, [](const QString &stored) { return stored; },
                      [](const QString &typed) { return typed.trimmed(); }),
                  QStringLiteral("QuoteNumberPattern"));
    rows.add(QStringLiteral("lblDocumentsGap"), QString(), new QWidget, fullWidth);

    // Where the printed invoices and the other documents go: a place on this computer, kept
    // in the user's settings rather than in the company record.
    m_documentsFolderBox = newBox(QStringLiteral("DocumentsFolder"));
    m_documentsFolderBox->setToolTip(
        tr("The folder the program writes its documents to; invoices go into its "
           "folder Invoices"));
    rows.add(QStringLiteral("lblDocumentsFolder"), tr("Documents Folder:"), m_documentsFolderBox,
             fullWidth - 480);
    auto *choose = new QPushButton(QStringLiteral("..."));
    choose->setObjectName(QStringLiteral("btnDocumentsFolder"));
    choose->setToolTip(tr("Choose the documents folder"));
    choose->setAccessibleName(tr("Choose the documents folder"));
    rows.addBeside(QString(), QString(), 0, choose, pageColumns.boxLeft + fullWidth - 420, 420);
    connect(choose, &QAbstractButton::clicked, this, &frmUser::chooseDocumentsFolder);

    // Which database is open (a file, or a database on a server that others share) and who
    // keeps its copies.
    rows.add(QStringLiteral("lblDatabaseGap"), QString(), new QWidget, fullWidth);
    const DataLocation location = services().dataLocation();
    auto *database = newBox(QStringLiteral("OpenDatabase"));
    database->setReadOnly(true);
    database->setText(location.shownDatabase());
    database->setCursorPosition(0);
    rows.add(QStringLiteral("lblOpenDatabase"), tr("Database:"), database, fullWidth);
    auto *backups = new QLabel(location.backupsText());
    backups->setObjectName(QStringLiteral("lblBackupsText"));
    backups->setWordWrap(true);
    backups->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rows.add(QStringLiteral("lblBackups"), tr("Backups:"), backups, fullWidth);
    // The sentence takes the lines it needs below its caption.
    backups->resize(backups->width(), twipsToPixels(3 * pageColumns.pitch + pageColumns.height));
}

void frmUser::chooseDocumentsFolder()
{
    const QString chosen = services().existingFolder(this, tr("Documents Folder"),
                                                     m_documentsFolderBox->text().trimmed());
    if (!chosen.isEmpty()) {
        m_documentsFolderBox->setText(QDir::toNativeSeparators(chosen));
    }
}

QLineEdit *frmUser::numberBox(const QString &column, const QString &label, const NumberRule &rule)
{
    QLineEdit *box = newBox(column);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rsUser.bind(boundNumber(box, rule), column);
    m_numbers.append({ box, label, rule });
    return box;
}

void frmUser::createFirstPage(QWidget *page)
{
    FormRows rows(page, pageColumns);
    const auto textRow = [&](const QString &column, const QString &label, int width) {
        QLineEdit *box = newBox(column);
        rows.add(QStringLiteral("lbl") + column, label, box, width);
        bindControl(m_rsUser, box, column);
        return box;
    };
    textRow(QStringLiteral("CompanyName"), tr("User Name:"), fullWidth);
    textRow(QStringLiteral("CompanyAddress1"), tr("Address:"), fullWidth);
    textRow(QStringLiteral("CompanyAddress2"), QString(), fullWidth);
    textRow(QStringLiteral("CompanyZip"), tr("Zip Code:"), shortWidth);
    textRow(QStringLiteral("CompanyTown"), tr("Town:"), fullWidth);
    textRow(QStringLiteral("CompanyCountry"), tr("Country:"), fullWidth);
    textRow(QStringLiteral("CompanyPrefixPhone"), tr("Phone Prefix:"), shortWidth);
    textRow(QStringLiteral("CompanyPhoneNo"), tr("Phone Number:"), 2400);
    textRow(QStringLiteral("CompanyFaxNo"), tr("Fax Number:"), 2400);
    textRow(QStringLiteral("CompanyEMail"), tr("E-Mail Address:"), fullWidth);
    textRow(QStringLiteral("CompanyURL"), tr("Internet URL:"), fullWidth);

    const QString wageLabel = tr("Hourly Wage:");
    rows.add(QStringLiteral("lblCompanyHourWage"), wageLabel,
             numberBox(QStringLiteral("CompanyHourWage"), wageLabel, NumberRule::amount()),
             shortWidth);
    QLineEdit *currency = newBox(QStringLiteral("CompanyHourWageDim"));
    rows.addBeside(QStringLiteral("lblCompanyHourWageDim"), tr("Currency:"), 1080, currency, 3600,
                   shortWidth);
    bindControl(m_rsUser, currency, QStringLiteral("CompanyHourWageDim"));

    const QString invoiceLabel = tr("Next free Invoice No.:");
    QLineEdit *invoiceNo
        = numberBox(QStringLiteral("NextInvoiceNo"), invoiceLabel, NumberRule::invoiceNumber());
    invoiceNo->setAlignment(Qt::AlignCenter);
    rows.add(QStringLiteral("lblNextInvoiceNo"), invoiceLabel, invoiceNo, shortWidth);

    m_signatureBox = new QPlainTextEdit;
    m_signatureBox->setObjectName(QStringLiteral("txtElectronicSign"));
    m_signatureBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_signatureBox->setTabChangesFocus(true);
    rows.add(QStringLiteral("lblElectronicSign"), tr("Electronic Signature:"), m_signatureBox,
             fullWidth);
    m_signatureBox->resize(m_signatureBox->width(), twipsToPixels(1560));
    bindControl(m_rsUser, m_signatureBox, QStringLiteral("ElectronicSign"));
}

void frmUser::createSecondPage(QWidget *page)
{
    FormRows rows(page, pageColumns);
    const int unitLeft = pageColumns.boxLeft + shortWidth + 60;

    const QString vatLabel = tr("Country VAT:");
    rows.add(QStringLiteral("lblCompanyVAT"), vatLabel,
             numberBox(QStringLiteral("CompanyVAT"), vatLabel, NumberRule::percentage()),
             shortWidth);
    unitLabel(page, rows, QStringLiteral("lblPercent"), QStringLiteral("%"), unitLeft);

    QLineEdit *payment = newBox(QStringLiteral("CompanyPayment"));
    payment->setMaxLength(50);
    rows.add(QStringLiteral("lblCompanyPayment"), tr("Payment term:"), payment, fullWidth);
    bindControl(m_rsUser, payment, QStringLiteral("CompanyPayment"));

    const QString daysLabel = tr("Payment days:");
    rows.add(QStringLiteral("lblCompanyPaymentDays"), daysLabel,
             numberBox(QStringLiteral("CompanyPaymentDays"), daysLabel, NumberRule::days()),
             shortWidth);
    unitLabel(page, rows, QStringLiteral("lblDays"), tr("Days"), unitLeft);

    m_latePaymentBox = new LimitedTextEdit(80);
    m_latePaymentBox->setObjectName(QStringLiteral("txtCompanyLatePayment"));
    m_latePaymentBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_latePaymentBox->setTabChangesFocus(true);
    rows.add(QStringLiteral("lblCompanyLatePayment"), tr("Late payment text:"), m_latePaymentBox,
             fullWidth);
    m_latePaymentBox->resize(m_latePaymentBox->width(), twipsToPixels(900));
    bindControl(m_rsUser, static_cast<QPlainTextEdit *>(m_latePaymentBox),
                QStringLiteral("CompanyLatePayment"));

    QWidget *language = newCaptionedFrame(page, QStringLiteral("fraLanguage"),
                                          tr("Screen Language"), 120, 2520, 7080, 780);
    m_languageBox = placed(new QComboBox(language), QStringLiteral("cmbLanguage"),
                           twipsRect(240, 330, 3000, pageColumns.height));
    m_languageBox->setEditable(true);
    m_languageBox->setInsertPolicy(QComboBox::NoInsert);
    // A code typed into the box is stored as typed, not completed to a country's name.
    m_languageBox->setCompleter(nullptr);
    connect(m_languageBox, &QComboBox::activated, this,
            [this](int index) { reportFailures([&] { onLanguageChosen(index); }); });
    bindControl(m_rsUser, m_languageBox, QStringLiteral("CountryLanguage"));

    createLogoFrame(page, 3420);
}

void frmUser::createLogoFrame(QWidget *page, int top)
{
    QWidget *frame = newCaptionedFrame(page, QStringLiteral("fraLogo"), tr("Company Logo"), 120,
                                       top, 7080, 3300);
    struct Button
    {
        const char *name;
        ButtonPicture picture;
        const char *toolTip;
        bool (PictureCommands::*command)();
    };
    const Button buttons[] = {
        { "btnPaste", ButtonPicture::Paste, QT_TR_NOOP("Paste picture from the Clipboard"),
          &PictureCommands::paste },
        { "btnCopy", ButtonPicture::Copy, QT_TR_NOOP("Copy the picture to the Clipboard"),
          &PictureCommands::copy },
        { "btnDelete", ButtonPicture::Remove, QT_TR_NOOP("Delete this Picture"),
          &PictureCommands::remove },
        { "btnReadFromFile", ButtonPicture::Open, QT_TR_NOOP("Read a picture from a disk file"),
          &PictureCommands::readFromFile },
    };
    int buttonTop = 360;
    for (const Button &button : buttons) {
        QAbstractButton *made
            = newPictureButton(frame, QString::fromLatin1(button.name), button.picture, QString(),
                               240, buttonTop, 540, 540);
        made->setToolTip(tr(button.toolTip));
        const auto command = button.command;
        connect(made, &QAbstractButton::clicked, this,
                [this, command] { (m_logo.get()->*command)(); });
        buttonTop += 660;
    }

    m_logoPicture
        = placed(new QLabel(frame), QStringLiteral("Image1"), twipsRect(960, 360, 5880, 2760));
    m_logoPicture->setAlignment(Qt::AlignCenter); // the picture fills the box in proportion
    m_logoPicture->setFrameShape(QFrame::Box);
    auto logo = std::make_unique<EditablePicture>(m_logoPicture, largestLogo);
    m_logo = std::make_unique<PictureCommands>(
        services(), this, logo.get(),
        PictureCommands::Texts { tr("Company Logo"), tr("The logo stays as it was."),
                                 tr("Load Picture from disk"), pictureFileFilter() });
    m_rsUser.bind(std::move(logo), QStringLiteral("CompanyLogo"));
}

// --- Load, activation, unload --------------------------------------------------------------

void frmUser::loadData()
{
    m_rsUser.setDatabaseName(databaseFile());
    m_rsUser.setRecordSource(CompanyStore::record());
    m_store = std::make_unique<CompanyStore>(databaseFile());
}

void frmUser::activate()
{
    fillLanguages();
    m_documentsFolderBox->setText(QDir::toNativeSeparators(services().documentsFolder()));
    skip([this] {
        m_rsUser.Refresh();
        // The table holds the one company record; when it has none, what is typed here
        // becomes it rather than going nowhere.
        data::Recordset &user = m_rsUser.recordset();
        if (user.RecordCount() == 0) {
            user.AddNew();
            m_rsUser.showCurrent();
        }
    });
}

void frmUser::unloadData()
{
    skip([this] { m_rsUser.Close(); });
    skip([this] {
        if (m_store) {
            m_store->close();
        }
    });
}

// --- Writing the record --------------------------------------------------------------------

QStringList frmUser::numberProblems(QLineEdit **first) const
{
    QStringList problems;
    for (const NumberField &field : m_numbers) {
        const QString problem = numberProblem(field.label, field.rule, field.box->text());
        if (!problem.isEmpty()) {
            if (problems.isEmpty() && first) {
                *first = field.box;
            }
            problems.append(problem);
        }
    }
    return problems;
}

QString frmUser::documentsFolderProblem() const
{
    const QString folder = m_documentsFolderBox->text().trimmed();
    if (folder.isEmpty() || QDir::isAbsolutePath(QDir::fromNativeSeparators(folder))) {
        return QString();
    }
    return tr("Documents Folder: '%1' is no whole path of a folder; give one that "
              "starts with /, such as %2, or leave the box empty for that one.")
        .arg(folder, QDir::toNativeSeparators(documents::defaultFolder()));
}

void frmUser::keepDocumentsFolder()
{
    const QString folder
        = QDir::cleanPath(QDir::fromNativeSeparators(m_documentsFolderBox->text().trimmed()));
    if (folder == QDir::cleanPath(services().documentsFolder())) {
        return;
    }
    // The default stays the default rather than a choice of the same folder, so that it
    // follows the desktop's documents folder.
    services().setDocumentsFolder(
        folder.isEmpty() || folder == QDir::cleanPath(documents::defaultFolder()) ? QString()
                                                                                  : folder);
}

ChildWindow::Refusal frmUser::writeBeforeLeaving()
{
    QLineEdit *wrongBox = nullptr;
    QStringList problems = numberProblems(&wrongBox);
    const QString folderProblem = documentsFolderProblem();
    if (!folderProblem.isEmpty()) {
        problems.append(folderProblem);
        if (!wrongBox) {
            wrongBox = m_documentsFolderBox;
        }
    }
    for (const CheckedField &field : std::as_const(m_checked)) {
        if (!m_editedBoxes.contains(field.box)) {
            continue;
        }
        const QString problem = field.problem(field.box->text());
        if (!problem.isEmpty()) {
            problems.append(problem);
            if (!wrongBox) {
                wrongBox = field.box;
            }
        }
    }
    QString why = problems.join(QLatin1Char('\n'));
    if (why.isEmpty()) {
        why = attempt([this] { m_rsUser.UpdateRecord(); });
    }
    if (why.isEmpty()) {
        m_editedBoxes.clear();
    }
    if (why.isEmpty()) {
        keepDocumentsFolder();
    }
    return { why, wrongBox };
}

void frmUser::giveUpEdits()
{
    // The boxes show the record as stored, so closing writes nothing.
    m_rsUser.showCurrent();
    m_editedBoxes.clear();
    m_documentsFolderBox->setText(QDir::toNativeSeparators(services().documentsFolder()));
}

// --- The language list ---------------------------------------------------------------------

void frmUser::fillLanguages()
{
    if (!m_store) {
        return;
    }
    // The list follows the table's order, each country with its short code; a code typed into
    // the box stays there.
    QList<LanguageChoice> languages;
    skip([&] { languages = m_store->languages(); });
    const QString typed = m_languageBox->currentText();
    m_languageBox->clear();
    for (const LanguageChoice &language : languages) {
        m_languageBox->addItem(language.country, language.code);
    }
    m_languageBox->setCurrentIndex(-1);
    m_languageBox->setEditText(typed);
}

void frmUser::onLanguageChosen(int index)
{
    // The list shows country names; the record takes the country's short code.
    if (index >= 0 && index < m_languageBox->count()) {
        m_languageBox->setEditText(m_languageBox->itemData(index).toString());
    }
}
