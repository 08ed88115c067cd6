/*
 * Edits the single company record on four tabbed pages whose boxes are mostly bound by column name
 * to one source, m_rsUser. The constructor only builds boxes and bindings; loadData names the
 * database and opens the store, and activate then reads the record into the boxes. While building,
 * boxes with rules are listed in m_numbers, m_checked and m_schemeBoxes. On leaving,
 * writeBeforeLeaving walks those lists and writes the record only when no problem is found. The
 * documents folder takes a path of its own, through the user's settings.
 */
#include "settings/frmUser.h"

#include "app/BoundControls.h"
#include "app/DataLocation.h"
#include "app/DocumentFolder.h"
#include "app/EInvoiceFormat.h"
#include "app/EditablePicture.h"
#include "app/ExtraFieldBox.h"
#include "app/FormRows.h"
#include "app/OfferingComboBox.h"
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
#include <QCoreApplication>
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
// Box widths in twips. A full-width box starting at 2280 ends at 2280 + 4920 = 7200, which leaves
// 480 of the window's 7680 free on the right.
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

// The object name is the column with "txt" before it, so CompanyEMail becomes txtCompanyEMail. The
// e-invoice page finds boxes of other rows by these names, so a renamed column or prefix would
// silently empty its offers.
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
    // One pitch back from the next free row is the row just added, so this has to be called right
    // after that row's add.
    placed(new QLabel(text, page), name,
           twipsRect(left, rows.nextTop() - pageColumns.pitch, 720, pageColumns.height));
}

} // namespace

frmUser::frmUser(Services &services, QWidget *parent)
    : ChildWindow(services, userSettings(), parent)
{
    createControls();
}

// Defined here, where the classes held by m_store and m_logo are complete, as a unique_ptr needs
// that to delete them.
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
        // Accepted, so that the key does not travel on to a parent widget as well.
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
    // Each call names the box after its field, lays out its row and hands it to extras, which
    // takes the place of bindControl here. The VatId box thereby becomes txtVatId, the name the
    // electronic address box looks up for its offers.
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
    createEInvoiceIdentifiers(rows);
    createEInvoiceContact(rows);
}

// Each item carries two things: the text a person reads, code and name, and the bare code as its
// data. Readers of the box go through schemeCode to get the code and not the text.
QComboBox *frmUser::newSchemeBox(const QString &name, bool registerNumbersOnly)
{
    // A code may be chosen from the list or typed; the list shows each code with its name.
    auto *box = new QComboBox;
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Without this, typing the start of a code would be completed to the whole text of a list
    // item.
    box->setCompleter(nullptr);
    // The empty first item lets a person take a chosen scheme away again.
    box->addItem(QString(), QString());
    for (const IdentifierScheme &scheme : electronicAddressSchemes()) {
        const QString code = QString::fromLatin1(scheme.code);
        // The legal entity box lists only schemes of register numbers; the address box lists all
        // of them.
        if (registerNumbersOnly && !isLegalEntityScheme(code)) {
            continue;
        }
        // A scheme without a name shows its code alone, with no blank after it.
        box->addItem(*scheme.name ? code + QLatin1Char(' ')
                             + QCoreApplication::translate("IdentifierScheme", scheme.name)
                                  : code,
                     code);
    }
    // Listed so that writeBeforeLeaving can run takeKnownScheme over the box before anything is
    // checked.
    m_schemeBoxes.append(box);
    return box;
}

namespace {

// The code a scheme box holds: the chosen item's, else what is typed.
QString schemeCode(const QComboBox *box)
{
    // The current index can still point at the item chosen last after someone has typed over its
    // text, so the item counts only while the text shown is still its own.
    const int index = box->currentIndex();
    if (index >= 0 && box->currentText() == box->itemText(index)) {
        return box->itemData(index).toString();
    }
    return box->currentText().trimmed();
}

} // namespace

// A known code typed in any case, or with its name after it, becomes the list's item, so that
// the record keeps the code as receivers spell it ("EM", not "em").
void frmUser::takeKnownScheme(QComboBox *box)
{
    // Typing "em" gives the first word "em"; when the lookup knows it as EM, schemeCode still says
    // "em", the two differ, and the list's EM item is selected. A box that already holds the known
    // code is left alone.
    const QString typed = box->currentText().trimmed();
    const QString firstWord = typed.section(QLatin1Char(' '), 0, 0);
    const std::optional<IdentifierScheme> known = electronicAddressScheme(firstWord);
    if (!known || schemeCode(box) == QLatin1String(known->code)) {
        return;
    }
    const int index = box->findData(QString::fromLatin1(known->code));
    // A known code that this box's list leaves out, as the register number box does with other
    // schemes, stays as typed for the check to judge.
    if (index >= 0) {
        // Selecting from code emits no activated signal, so this step does not by itself mark the
        // box as edited.
        box->setCurrentIndex(index);
    }
}

void frmUser::createEInvoiceIdentifiers(FormRows &rows)
{
    // Where the company receives e-invoices (its Peppol endpoint, or an e-mail address for
    // XRechnung) and its register number, each with the scheme of its identifier. The record's
    // e-mail address and VAT identifier are offered, as they often serve.
    auto *address = new OfferingComboBox([this] {
        // The boxes are looked up by name when the offers are asked for, so the pages can be built
        // in any order and the offers follow what is in those boxes at that moment, saved or not.
        const auto *mail = findChild<QLineEdit *>(QStringLiteral("txtCompanyEMail"));
        const auto *vatId = findChild<QLineEdit *>(QStringLiteral("txtVatId"));
        return QStringList { mail ? mail->text() : QString(), vatId ? vatId->text() : QString() };
    });
    address->setObjectName(QStringLiteral("cmbCompanyElectronicAddress"));
    address->setToolTip(tr("Where the company receives e-invoices: its Peppol endpoint (e.g. "
                           "its CVR number, GLN or VAT ID), or for XRechnung an e-mail address"));
    rows.add(QStringLiteral("lblCompanyElectronicAddress"), tr("Electronic Address:"), address,
             fullWidth);
    bindControl(m_rsUser, static_cast<QComboBox *>(address),
                QStringLiteral("CompanyElectronicAddress"));

    QComboBox *addressScheme = newSchemeBox(QStringLiteral("cmbCompanyAddressScheme"), false);
    addressScheme->setToolTip(tr("The scheme of the electronic address: 0184 a Danish CVR "
                                 "number, 0088 a GLN, 9930 a German VAT ID, EM an e-mail "
                                 "address (XRechnung only)"));
    rows.add(QStringLiteral("lblCompanyAddressScheme"), tr("Address Scheme:"), addressScheme,
             fullWidth);
    bindCode(m_rsUser, addressScheme, QStringLiteral("CompanyAddressScheme"));

    // The address and its scheme are judged together, so each names the other as its partner:
    // changing only the scheme from 0184 to EM can make an untouched address wrong, and that must
    // be noticed too.
    checkWhenEdited(
        address,
        [address, addressScheme] {
            const QString id = address->currentText().trimmed();
            const QString code = schemeCode(addressScheme);
            // An unknown or missing scheme gives no fault here, because the scheme's own check
            // below reports it; one mistake is then told once, not twice.
            const QString fault
                = electronicAddressScheme(code) ? identifierFault(code, id) : QString();
            return id.isEmpty() || fault.isEmpty()
                ? QString()
                : tr("Electronic Address: \"%1\" is no identifier of the scheme %2: %3.")
                      .arg(id, code, fault);
        },
        addressScheme);
    checkWhenEdited(
        addressScheme,
        [address, addressScheme] {
            const QString code = schemeCode(addressScheme);
            // No scheme is fine as long as there is no address. Once an address is given, it needs
            // a scheme to say what kind of identifier it is.
            if (code.isEmpty()) {
                return address->currentText().trimmed().isEmpty()
                    ? QString()
                    : tr("Address Scheme: give the scheme of the electronic address, such as "
                         "0184 for a Danish CVR number or EM for an e-mail address.");
            }
            return electronicAddressScheme(code)
                ? QString()
                : tr("Address Scheme: \"%1\" is not one of the electronic address schemes "
                     "receivers know; choose one from the list.")
                      .arg(code);
        },
        address);

    QLineEdit *entity = newBox(QStringLiteral("CompanyLegalEntityId"));
    entity->setToolTip(tr("The company's number in its register, e.g. its CVR number; a Danish "
                          "company needs it for Peppol"));
    rows.add(QStringLiteral("lblCompanyLegalEntityId"), tr("Legal Entity ID:"), entity, 2400);
    bindControl(m_rsUser, entity, QStringLiteral("CompanyLegalEntityId"));

    QComboBox *entityScheme = newSchemeBox(QStringLiteral("cmbCompanyLegalEntityScheme"), true);
    entityScheme->setToolTip(tr("The register the legal entity ID is of (ISO 6523): 0184 the "
                                "Danish CVR, 0088 a GLN"));
    rows.add(QStringLiteral("lblCompanyLegalEntityScheme"), tr("Legal Entity Scheme:"),
             entityScheme, fullWidth);
    bindCode(m_rsUser, entityScheme, QStringLiteral("CompanyLegalEntityScheme"));

    checkWhenEdited(
        entity,
        [entity, entityScheme] {
            const QString id = entity->text().trimmed();
            const QString code = schemeCode(entityScheme);
            // As with the address, the number is measured only against a scheme that is accepted;
            // a wrong scheme is left to the next check.
            const QString fault = isLegalEntityScheme(code) ? identifierFault(code, id) : QString();
            return id.isEmpty() || fault.isEmpty()
                ? QString()
                : tr("Legal Entity ID: \"%1\" is no identifier of the scheme %2: %3.")
                      .arg(id, code, fault);
        },
        entityScheme);
    checkWhenEdited(
        entityScheme,
        [entityScheme] {
            // An empty scheme passes here even when a number is given, unlike the address scheme
            // above, which is required beside an address.
            const QString code = schemeCode(entityScheme);
            return code.isEmpty() || isLegalEntityScheme(code)
                ? QString()
                : tr("Legal Entity Scheme: \"%1\" is no scheme of register numbers (ISO 6523); "
                     "choose one from the list, such as 0184 for a Danish CVR number.")
                      .arg(code);
        },
        entity);
}

void frmUser::createEInvoiceContact(FormRows &rows)
{
    // Whom a buyer asks about an invoice, which XRechnung requires. The record's phone number
    // and e-mail address are offered; an empty phone or e-mail box means the record's own.
    QLineEdit *name = newBox(QStringLiteral("CompanyContactName"));
    name->setToolTip(tr("The person a buyer asks about an invoice"));
    rows.add(QStringLiteral("lblCompanyContactName"), tr("Contact Name:"), name, fullWidth);
    bindControl(m_rsUser, name, QStringLiteral("CompanyContactName"));

    // Returns an empty text when no box has that name. The offers below capture this helper by
    // value, since they run after this method has returned and its local variables are gone.
    const auto pageText = [this](const char *box) {
        const auto *edit = findChild<QLineEdit *>(QString::fromLatin1(box));
        return edit ? edit->text().trimmed() : QString();
    };
    auto *phone = new OfferingComboBox([pageText] {
        const QString prefix = pageText("txtCompanyPrefixPhone");
        const QString number = pageText("txtCompanyPhoneNo");
        // With the prefix +45 and the number 12345678 the offers are "+45 12345678" and
        // "12345678"; without a prefix there is just the number as it stands.
        return prefix.isEmpty() || number.isEmpty()
            ? QStringList { number }
            : QStringList { prefix + QLatin1Char(' ') + number, number };
    });
    phone->setObjectName(QStringLiteral("cmbCompanyContactPhone"));
    phone->setToolTip(tr("The contact's phone number; when the box is empty, the company's "
                         "phone number on Page 1"));
    rows.add(QStringLiteral("lblCompanyContactPhone"), tr("Contact Phone:"), phone, 2400);
    bindControl(m_rsUser, static_cast<QComboBox *>(phone), QStringLiteral("CompanyContactPhone"));

    auto *mail
        = new OfferingComboBox([pageText] { return QStringList { pageText("txtCompanyEMail") }; });
    mail->setObjectName(QStringLiteral("cmbCompanyContactEMail"));
    mail->setToolTip(tr("The contact's e-mail address; when the box is empty, the company's "
                        "e-mail address on Page 1"));
    rows.add(QStringLiteral("lblCompanyContactEMail"), tr("Contact E-mail:"), mail, fullWidth);
    bindControl(m_rsUser, static_cast<QComboBox *>(mail), QStringLiteral("CompanyContactEMail"));
    // An empty box is valid, as it stands for the record's own address. Anything else is held to
    // the same rule as an electronic address of the scheme EM.
    checkWhenEdited(mail, [mail] {
        const QString typed = mail->currentText().trimmed();
        const QString fault
            = typed.isEmpty() ? QString() : identifierFault(QStringLiteral("EM"), typed);
        return fault.isEmpty()
            ? QString()
            : tr("Contact E-mail: \"%1\" is no e-mail address: %2.").arg(typed, fault);
    });
}

QLineEdit *frmUser::checkedBox(const QString &column,
                               const std::function<QString(const QString &)> &problem)
{
    QLineEdit *box = newBox(column);
    // The check reads the box when it runs, not when it is registered, so it judges the text as it
    // is on leaving.
    checkWhenEdited(box, [box, problem] { return problem(box->text()); });
    return box;
}

// Registers a check that returns a sentence for the person, or an empty text when all is well.
// alsoChecks names a second box whose own check depends on this one; editing this box then wakes
// both.
void frmUser::checkWhenEdited(QWidget *box, std::function<QString()> problem, QWidget *alsoChecks)
{
    // The order of these calls is the order in which writeBeforeLeaving lists the problems and
    // picks the box to point at.
    m_checked.append({ box, std::move(problem) });
    // Only what is typed is checked: a value stored before, right or wrong, never keeps the
    // window from closing over other edits.
    const auto edited = [this, box, alsoChecks] {
        m_editedBoxes.insert(box);
        if (alsoChecks) {
            m_editedBoxes.insert(alsoChecks);
        }
    };
    if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        // textEdited comes only from a person's typing, whereas textChanged would also fire when a
        // stored value is put into the box.
        connect(edit, &QLineEdit::textEdited, this, edited);
    } else if (auto *list = qobject_cast<QComboBox *>(box)) {
        // Likewise sent only when a person picks an item, not when code changes the index.
        connect(list, &QComboBox::activated, this, edited);
        // A combo box has a line edit only once it is editable, so setEditable has to come before
        // this method is called, or typing would go unnoticed.
        if (list->lineEdit()) {
            connect(list->lineEdit(), &QLineEdit::textEdited, this, edited);
        }
    }
}

void frmUser::createInvoicesPage(QWidget *page)
{
    FormRows rows(page, pageColumns);
    // The bank account the invoices ask to be paid to, and the one currency the print, the
    // payment code and the e-invoice all use.
    const QString ibanLabel = tr("IBAN:");
    // No box cuts what it holds to a length: a value stored before is shown whole, and a typed
    // one of the wrong length is refused with the reason. An emptied IBAN or BIC box means none.
    QLineEdit *iban = checkedBox(QStringLiteral("CompanyIBAN"), [](const QString &text) {
        return text.trimmed().isEmpty() ? QString() : data::ibanProblem(text, tr("IBAN:"));
    });
    iban->setToolTip(tr("The company's IBAN, e.g. DK50 0040 0440 1162 43; it is "
                        "shown in groups of four"));
    rows.add(QStringLiteral("lblCompanyIBAN"), ibanLabel, iban, fullWidth);
    // The two functions are the two directions: the first turns the stored value into the shown
    // text, the second turns the box's text into what is stored. The check above gets the text as
    // it stands in the box, blanks between the groups included.
    m_rsUser.bind(boundFormatted(
                      iban, [](const QString &stored) { return data::ibanGrouped(stored); },
                      [](const QString &typed) { return data::ibanElectronic(typed); }),
                  QStringLiteral("CompanyIBAN"));

    const QString bicLabel = tr("BIC:");
    QLineEdit *bic = checkedBox(QStringLiteral("CompanyBIC"), [](const QString &text) {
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
    // Unlike the IBAN and the BIC, an emptied currency is refused. That holds once the box has
    // been edited; a record that came without a currency can still be left.
    QLineEdit *currency = checkedBox(QStringLiteral("CompanyCurrency"), [](const QString &text) {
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
    QLineEdit *quotePattern
        = checkedBox(QStringLiteral("QuoteNumberPattern"),
                     [](const QString &text) { return data::quoteNumberPatternProblem(text); });
    quotePattern->setToolTip(tr("How quotes are numbered: {YYYY} is the year, {NNNN} the "
                                "counter (four digits), which starts at 1 each year, e.g. "
                                "Q-{YYYY}-{NNNN} gives Q-2027-0001"));
    rows.add(QStringLiteral("lblQuoteNumberPattern"), quoteLabel, quotePattern, shortWidth * 2);
    // Blanks around the pattern are dropped on the way to the record, while the check is given the
    // text with them.
    m_rsUser.bind(boundFormatted(
                      quotePattern, [](const QString &stored) { return stored; },
                      [](const QString &typed) { return typed.trimmed(); }),
                  QStringLiteral("QuoteNumberPattern"));
    // A row without caption whose box is an empty widget, there only to set the next group apart.
    rows.add(QStringLiteral("lblDocumentsGap"), QString(), new QWidget, fullWidth);

    // Where the printed invoices and the other documents go: a place on this computer, kept
    // in the user's settings rather than in the company record.
    m_documentsFolderBox = newBox(QStringLiteral("DocumentsFolder"));
    // This box is not bound to m_rsUser: activate and giveUpEdits fill it, and keepDocumentsFolder
    // takes its text when the window is left.
    m_documentsFolderBox->setToolTip(
        tr("The folder the program writes its documents to; invoices go into its "
           "folder Invoices"));
    rows.add(QStringLiteral("lblDocumentsFolder"), tr("Documents Folder:"), m_documentsFolderBox,
             fullWidth - 480);
    auto *choose = new QPushButton(QStringLiteral("..."));
    choose->setObjectName(QStringLiteral("btnDocumentsFolder"));
    choose->setToolTip(tr("Choose the documents folder"));
    choose->setAccessibleName(tr("Choose the documents folder"));
    // The folder box is 480 narrower than the others and ends at 2280 + 4440 = 6720. The button
    // starts at 2280 + 4920 - 420 = 6780 and ends at 7200, in line with the full-width boxes.
    rows.addBeside(QString(), QString(), 0, choose, pageColumns.boxLeft + fullWidth - 420, 420);
    connect(choose, &QAbstractButton::clicked, this, &frmUser::chooseDocumentsFolder);

    // Which database is open (a file, or a database on a server that others share) and who
    // keeps its copies.
    rows.add(QStringLiteral("lblDatabaseGap"), QString(), new QWidget, fullWidth);
    const DataLocation location = services().dataLocation();
    auto *database = newBox(QStringLiteral("OpenDatabase"));
    database->setReadOnly(true);
    database->setText(location.shownDatabase());
    // Puts the start of a long path in view, not its end.
    database->setCursorPosition(0);
    rows.add(QStringLiteral("lblOpenDatabase"), tr("Database:"), database, fullWidth);
    auto *backups = new QLabel(location.backupsText());
    backups->setObjectName(QStringLiteral("lblBackupsText"));
    // The wrapped text needs room for several lines: the resize below gives it 3 * 375 + 315 =
    // 1440 twips, the height of four rows.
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
    // An empty answer means no folder was chosen, so the box keeps its text. A chosen one goes
    // only into the box; the setting changes when the window is left.
    if (!chosen.isEmpty()) {
        m_documentsFolderBox->setText(QDir::toNativeSeparators(chosen));
    }
}

// Makes a box that is bound by its number rule and also listed for numberProblems, with the label
// that its message will carry. Unlike the boxes of checkWhenEdited, these are checked on every
// leaving, edited or not. The caller still has to place the box in a row.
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
    // One column name serves three purposes: the box's and the label's object names and the bound
    // column. It has to match the record's column exactly, odd spelling included.
    const auto textRow = [&](const QString &column, const QString &label, int width) {
        QLineEdit *box = newBox(column);
        rows.add(QStringLiteral("lbl") + column, label, box, width);
        bindControl(m_rsUser, box, column);
        return box;
    };
    textRow(QStringLiteral("CompanyName"), tr("User Name:"), fullWidth);
    textRow(QStringLiteral("CompanyAddress1"), tr("Address:"), fullWidth);
    // The second address line has no caption, as it belongs to the row above.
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
    // Placed on the wage's row and not on a new one, so this has to follow directly after it.
    rows.addBeside(QStringLiteral("lblCompanyHourWageDim"), tr("Currency:"), 1080, currency, 3600,
                   shortWidth);
    bindControl(m_rsUser, currency, QStringLiteral("CompanyHourWageDim"));

    const QString invoiceLabel = tr("Next free Invoice No.:");
    QLineEdit *invoiceNo
        = numberBox(QStringLiteral("NextInvoiceNo"), invoiceLabel, NumberRule::invoiceNumber());
    // numberBox has aligned the text to the right; this overrules it for the invoice number.
    invoiceNo->setAlignment(Qt::AlignCenter);
    rows.add(QStringLiteral("lblNextInvoiceNo"), invoiceLabel, invoiceNo, shortWidth);

    m_signatureBox = new QPlainTextEdit;
    m_signatureBox->setObjectName(QStringLiteral("txtElectronicSign"));
    m_signatureBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next box, as it does in the one-line boxes, where it would otherwise put
    // a tab character into the text.
    m_signatureBox->setTabChangesFocus(true);
    rows.add(QStringLiteral("lblElectronicSign"), tr("Electronic Signature:"), m_signatureBox,
             fullWidth);
    // Resized only after the row was added, as the row gives the box its place and its width; the
    // width is kept and only the height grows.
    m_signatureBox->resize(m_signatureBox->width(), twipsToPixels(1560));
    bindControl(m_rsUser, m_signatureBox, QStringLiteral("ElectronicSign"));
}

void frmUser::createSecondPage(QWidget *page)
{
    FormRows rows(page, pageColumns);
    // The unit stands 60 twips after a short box: 2280 + 1200 + 60 = 3540.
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

    // The limit of 80 counts line breaks too. Text beyond it is cut as it goes in, so no check on
    // leaving is needed for the length.
    m_latePaymentBox = new LimitedTextEdit(80);
    m_latePaymentBox->setObjectName(QStringLiteral("txtCompanyLatePayment"));
    m_latePaymentBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_latePaymentBox->setTabChangesFocus(true);
    rows.add(QStringLiteral("lblCompanyLatePayment"), tr("Late payment text:"), m_latePaymentBox,
             fullWidth);
    // As the fourth row the box starts at 240 + 3 * 375 = 1365 and now ends at 2265, above the
    // language frame at 2520. A taller box or another row means moving both frames below.
    m_latePaymentBox->resize(m_latePaymentBox->width(), twipsToPixels(900));
    bindControl(m_rsUser, static_cast<QPlainTextEdit *>(m_latePaymentBox),
                QStringLiteral("CompanyLatePayment"));

    QWidget *language = newCaptionedFrame(page, QStringLiteral("fraLanguage"),
                                          tr("Screen Language"), 120, 2520, 7080, 780);
    m_languageBox = placed(new QComboBox(language), QStringLiteral("cmbLanguage"),
                           twipsRect(240, 330, 3000, pageColumns.height));
    m_languageBox->setEditable(true);
    // A typed code stays out of the list, which holds just the table's countries.
    m_languageBox->setInsertPolicy(QComboBox::NoInsert);
    // A code typed into the box is stored as typed, not completed to a country's name.
    m_languageBox->setCompleter(nullptr);
    // By the time this signal comes, the combo box has already put the country's name into its
    // text; onLanguageChosen then replaces it with the code.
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
        // The command as a pointer to a member function, so that one loop can connect every
        // button.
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
        // The tool tips in the table are only marked for translation; this call looks up the
        // translated text.
        made->setToolTip(tr(button.toolTip));
        // Copied out of the table, which is gone when this method returns, long before a click.
        // m_logo is read at the click itself, so it may be made after the buttons.
        const auto command = button.command;
        connect(made, &QAbstractButton::clicked, this,
                [this, command] { (m_logo.get()->*command)(); });
        // The tops are 360, 1020, 1680 and 2340, so the last button ends at 2880 within the
        // frame's 3300.
        buttonTop += 660;
    }

    m_logoPicture
        = placed(new QLabel(frame), QStringLiteral("Image1"), twipsRect(960, 360, 5880, 2760));
    m_logoPicture->setAlignment(Qt::AlignCenter); // the picture fills the box in proportion
    m_logoPicture->setFrameShape(QFrame::Box);
    auto logo = std::make_unique<EditablePicture>(m_logoPicture, largestLogo);
    // The commands get a plain pointer to the picture while m_rsUser takes ownership of it below.
    // The pointer must therefore be taken before the move, and the commands can be used only as
    // long as m_rsUser keeps the picture.
    m_logo = std::make_unique<PictureCommands>(
        services(), this, logo.get(),
        PictureCommands::Texts { tr("Company Logo"), tr("The logo stays as it was."),
                                 tr("Load Picture from disk"), pictureFileFilter() });
    m_rsUser.bind(std::move(logo), QStringLiteral("CompanyLogo"));
}

// --- Load, activation, unload --------------------------------------------------------------

void frmUser::loadData()
{
    // These lines only say where the record is; activate reads it. The store opens the file at
    // once, so a missing countries table throws from here and leaves m_store empty.
    m_rsUser.setDatabaseName(databaseFile());
    m_rsUser.setRecordSource(CompanyStore::record());
    m_store = std::make_unique<CompanyStore>(databaseFile());
}

void frmUser::activate()
{
    // Filling the list empties and rewrites the language box, so it is done before the record is
    // read into the boxes.
    fillLanguages();
    m_documentsFolderBox->setText(QDir::toNativeSeparators(services().documentsFolder()));
    skip([this] {
        m_rsUser.Refresh();
        // The table holds the one company record; when it has none, what is typed here
        // becomes it rather than going nowhere.
        data::Recordset &user = m_rsUser.recordset();
        if (user.RecordCount() == 0) {
            user.AddNew();
            // Shows the new record in the boxes, so that they and the bound source stand on the
            // same record before anyone types.
            m_rsUser.showCurrent();
        }
    });
}

void frmUser::unloadData()
{
    skip([this] { m_rsUser.Close(); });
    skip([this] {
        // There is no store when opening it failed in loadData, yet the window can still be
        // unloaded.
        if (m_store) {
            m_store->close();
        }
    });
}

// --- Writing the record --------------------------------------------------------------------

QStringList frmUser::numberProblems(QLineEdit **first) const
{
    // Returns one sentence for each number that breaks its rule, in the order the boxes were made.
    // The first wrong box goes into *first when the caller passes a pointer; without a problem
    // *first is not touched, so the caller has to set it to null beforehand.
    QStringList problems;
    for (const NumberField &field : m_numbers) {
        const QString problem = numberProblem(field.label, field.rule, field.box->text());
        if (!problem.isEmpty()) {
            // Tested before the sentence is appended, so it is true for the first problem only.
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
    // An empty box is valid and means the default folder. On a Unix desktop "/home/me/Papers"
    // passes while "Papers" is refused, as its place would depend on the folder the program was
    // started in.
    if (folder.isEmpty() || QDir::isAbsolutePath(QDir::fromNativeSeparators(folder))) {
        return QString();
    }
    return tr("Documents Folder: '%1' is no whole path of a folder; give one that "
              "starts with /, such as %2, or leave the box empty for that one.")
        .arg(folder, QDir::toNativeSeparators(documents::defaultFolder()));
}

void frmUser::keepDocumentsFolder()
{
    // Both sides are cleaned before they are compared, so "/home/me/Papers/" and "/home/me/Papers"
    // count as the same folder and nothing is written. Relative paths do not get this far, as
    // documentsFolderProblem has refused them.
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

// Collects all the problems before giving up, so a person sees them together, and writes only when
// there are none. The result holds the reasons, empty when the window may close, and the first box
// at fault.
ChildWindow::Refusal frmUser::writeBeforeLeaving()
{
    QWidget *wrongBox = nullptr;
    QLineEdit *wrongNumber = nullptr;
    QStringList problems = numberProblems(&wrongNumber);
    wrongBox = wrongNumber;
    // Done ahead of the checks below, so that a known code typed as "em" is judged as EM and is
    // also written that way.
    for (QComboBox *scheme : std::as_const(m_schemeBoxes)) {
        takeKnownScheme(scheme);
    }
    const QString folderProblem = documentsFolderProblem();
    if (!folderProblem.isEmpty()) {
        problems.append(folderProblem);
        if (!wrongBox) {
            wrongBox = m_documentsFolderBox;
        }
    }
    for (const CheckedField &field : std::as_const(m_checked)) {
        // An untouched box is passed over, whatever it holds.
        if (!m_editedBoxes.contains(field.box)) {
            continue;
        }
        const QString problem = field.problem();
        if (!problem.isEmpty()) {
            problems.append(problem);
            if (!wrongBox) {
                wrongBox = field.box;
            }
        }
    }
    // One problem on each line: numbers first, then the folder, then the edited boxes.
    QString why = problems.join(QLatin1Char('\n'));
    if (why.isEmpty()) {
        // From here on the reason can only be a failed write, and then wrongBox is null, as no
        // single box is to blame.
        why = attempt([this] { m_rsUser.UpdateRecord(); });
    }
    if (why.isEmpty()) {
        // Cleared only after the record is written; when the write fails, the same boxes are
        // checked again at the next try.
        m_editedBoxes.clear();
    }
    if (why.isEmpty()) {
        // The folder follows the record, so a refused or failed write leaves the setting as it was
        // too.
        keepDocumentsFolder();
    }
    return { why, wrongBox };
}

void frmUser::giveUpEdits()
{
    // The boxes show the record as stored, so closing writes nothing.
    m_rsUser.showCurrent();
    // Without this the stored values now back in the boxes would still count as typed, and an old
    // faulty one could keep the window open.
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
    // Kept aside first, as clear() empties an editable box's text along with its list.
    const QString typed = m_languageBox->currentText();
    m_languageBox->clear();
    for (const LanguageChoice &language : languages) {
        m_languageBox->addItem(language.country, language.code);
    }
    // Adding the first item to an empty combo box selects it and shows its country. Selecting
    // nothing undoes that but also blanks the text, so the saved text has to be put back after
    // this line.
    m_languageBox->setCurrentIndex(-1);
    m_languageBox->setEditText(typed);
}

void frmUser::onLanguageChosen(int index)
{
    // The list shows country names; the record takes the country's short code.
    if (index >= 0 && index < m_languageBox->count()) {
        // Picking an item Denmark with the code DK leaves DK in the box. A country without a code
        // has a null value, which turns into an empty text.
        m_languageBox->setEditText(m_languageBox->itemData(index).toString());
    }
}
