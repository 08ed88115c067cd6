/*
 * Shows the licences of one chosen project and keeps the user list, the bound boxes and a pending
 * new sale in step. Choosing a project reloads the licence source, rebuilds the user list and
 * selects its first entry; choosing a user moves the licence recordset by a stored bookmark. While
 * a new sale is pending, activation, both list handlers, New and Delete return at once, so that
 * the unsaved row stays current. Leaving the customer box then runs newSale, which fills and
 * commits that row. The lists need the recordsets that loadData opens.
 */
#include "licences/frmLicence.h"

#include "app/BoundControls.h"
#include "app/ErrorBox.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/OwnData.h"
#include "app/RecordWalk.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "data/DateText.h"
#include "data/RecordSave.h"
#include "licences/DateBinding.h"
#include "app/BlueWindowControls.h"
#include "app/frmEmail.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

const QString newSaleTitle = QStringLiteral("New Sale");

} // namespace

frmLicence::frmLicence(Services &services, QWidget *parent)
    : ChildWindow(services,
                  maximisedBlueWindow(QStringLiteral("frmLicence"), QStringLiteral("License"),
                                      QStringLiteral("Load Form")),
                  parent)
{
    createControls();
}

frmLicence::~frmLicence() = default;

// The state is held by m_newSale, which createFields makes, so this must not be called before the
// constructor has built the controls.
bool frmLicence::NewRecordPending() const
{
    return m_newSale->NewRecordPending();
}

// Index 4 gives null just as an index outside 0 to 7 does, so a caller with a computed index has
// to check the result.
QLineEdit *frmLicence::Text1(int index) const
{
    return index >= 0 && index < m_Text1.size() ? m_Text1[index] : nullptr;
}

void frmLicence::createControls()
{
    m_List1 = newRecordListBox(QStringLiteral("List1"), QColor(255, 255, 192));
    m_List1->setSortingEnabled(true);
    m_List1->setMaximumWidth(220);
    connect(m_List1, &QListWidget::currentItemChanged, this, &frmLicence::onProjectChosen);

    auto *projects = new QVBoxLayout;
    projects->addWidget(
        newWhiteLabel(QStringLiteral("Label1"), QStringLiteral("Projects / Programme")));
    projects->addWidget(m_List1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(projects);
    layout->addWidget(createFields(), 1);
}

QWidget *frmLicence::createFields()
{
    m_Frame1 = newWhiteFrame(QStringLiteral("Frame1"));
    for (int index = 0; index < 8; ++index) {
        QLineEdit *box = nullptr;
        // Index 4 still gets a null entry, so that a box's position in m_Text1 equals its index:
        // Text1(5) is the sixth entry.
        if (index != 4) {
            box = newDataBox(QStringLiteral("Text1(%1)").arg(index));
        }
        m_Text1.append(box);
    }
    Text1(0)->setEnabled(false);
    for (int index : { 1, 2 }) {
        Text1(index)->setAlignment(Qt::AlignRight);
    }
    for (int index : { 6, 7 }) {
        Text1(index)->setAlignment(Qt::AlignCenter);
        // Ten characters hold a day written as dd.mm.yyyy: 2 + 1 + 2 + 1 + 4.
        Text1(index)->setMaxLength(10);
    }
    m_cmbCustomer = new QComboBox;
    m_cmbCustomer->setObjectName(QStringLiteral("cmbCustomer"));
    m_cmbCustomer->setEditable(true);
    // Typed text must not become an entry, because newSale takes an entry of this list for a
    // stored customer.
    m_cmbCustomer->setInsertPolicy(QComboBox::NoInsert);
    m_cmbCustomer->setFont(plainFont());

    m_List2 = newRecordListBox(QStringLiteral("List2"), Qt::white);
    m_List2->setSortingEnabled(true);
    connect(m_List2, &QListWidget::currentItemChanged, this, &frmLicence::onUserChosen);
    // The mail addresses of the listed users, collected for a mass mail; never shown.
    m_List3 = new QListWidget(m_Frame1);
    m_List3->setObjectName(QStringLiteral("List3"));
    m_List3->hide();

    m_btnMassMail = newWindowButton(QStringLiteral("btnMassMail"), QStringLiteral("Mass Mail"),
                                    QStyle::SP_MessageBoxInformation);
    m_btnNew
        = newWindowButton(QStringLiteral("btnNew"), QStringLiteral("New"), QStyle::SP_FileIcon);
    m_btnDelete = newWindowButton(QStringLiteral("btnDelete"), QStringLiteral("Delete"),
                                  QStyle::SP_TrashIcon);
    connect(m_btnMassMail, &QAbstractButton::clicked, this, &frmLicence::onBtnMassMailClick);
    connect(m_btnNew, &QAbstractButton::clicked, this, &frmLicence::onBtnNewClick);
    connect(m_btnDelete, &QAbstractButton::clicked, this, &frmLicence::onBtnDeleteClick);

    // Numbers and days get the room they need, names and versions more.
    for (const auto &[index, width] :
         { std::pair { 1, 90 }, std::pair { 2, 120 }, std::pair { 3, 60 }, std::pair { 5, 160 },
           std::pair { 6, 100 }, std::pair { 7, 100 } }) {
        Text1(index)->setMaximumWidth(width);
    }
    m_cmbCustomer->setMinimumWidth(260);
    auto *price = new QHBoxLayout;
    price->addWidget(Text1(2));
    price->addWidget(Text1(3));
    price->addStretch();
    auto *grid = new QGridLayout;
    const auto row = [grid](int line, const QString &name, const QString &caption, auto *box) {
        grid->addWidget(newWhiteLabel(name, caption), line, 0, Qt::AlignRight);
        grid->addWidget(box, line, 1, Qt::AlignLeft);
    };
    row(0, QStringLiteral("Label2(0)"), QStringLiteral("Programme:"), Text1(0));
    row(1, QStringLiteral("Label2(1)"), QStringLiteral("Customer:"), m_cmbCustomer);
    row(2, QStringLiteral("Label2(2)"), QStringLiteral("Number of Programmes:"), Text1(1));
    grid->addWidget(
        newWhiteLabel(QStringLiteral("Label2(3)"), QStringLiteral("Price a Programme:")), 3, 0,
        Qt::AlignRight);
    grid->addLayout(price, 3, 1);
    row(4, QStringLiteral("Label2(4)"), QStringLiteral("Date of purchase:"), Text1(6));
    row(5, QStringLiteral("Label2(5)"), QStringLiteral("Programme version no:"), Text1(5));
    row(6, QStringLiteral("Label2(6)"), QStringLiteral("Last update:"), Text1(7));
    grid->setRowStretch(7, 1);

    auto *users = new QVBoxLayout;
    users->addWidget(newWhiteLabel(QStringLiteral("Label3"), QStringLiteral("Users")));
    users->addWidget(m_List2);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnMassMail);
    buttons->addWidget(m_btnNew);
    buttons->addWidget(m_btnDelete);

    auto *frameLayout = new QGridLayout(m_Frame1);
    frameLayout->addLayout(grid, 0, 0);
    frameLayout->addLayout(users, 0, 1);
    frameLayout->addLayout(buttons, 1, 0, 1, 2);
    frameLayout->setColumnStretch(0, 3);
    frameLayout->setColumnStretch(1, 2);

    // The focus follows the rows on the screen, not the box numbers: the purchase date in Text1(6)
    // comes before the version in Text1(5).
    QWidget *previous = m_cmbCustomer;
    for (QWidget *widget : { static_cast<QWidget *>(Text1(1)), static_cast<QWidget *>(Text1(2)),
                             static_cast<QWidget *>(Text1(3)), static_cast<QWidget *>(Text1(6)),
                             static_cast<QWidget *>(Text1(5)), static_cast<QWidget *>(Text1(7)) }) {
        setTabOrder(previous, widget);
        previous = widget;
    }

    // Text1(6) and Text1(7) are left out here because they show days and are bound through
    // boundDate below.
    const QList<QPair<int, const char *>> columns = { { 0, "ProjectID" },
                                                      { 1, "NoOfProgrammes" },
                                                      { 2, "PriceAProgram" },
                                                      { 3, "PriceAProgramDim" },
                                                      { 5, "ProgrammeVersion" } };
    for (const auto &[index, column] : columns) {
        bindControl(m_rsLicence, Text1(index), QString::fromLatin1(column));
    }
    m_rsLicence.bind(boundDate(Text1(6)), QStringLiteral("PurchaseDate"));
    m_rsLicence.bind(boundDate(Text1(7)), QStringLiteral("LastUpdate"));
    bindControl(m_rsLicence, m_cmbCustomer, QStringLiteral("CustomerName"));

    m_newSale = new NewRecordOnLeavingKey(m_cmbCustomer, this);
    m_newSale->saveNew = [this] {
        newSale();
    };
    return m_Frame1;
}

// --- Load, activation, unload --------------------------------------------------------------

void frmLicence::loadData()
{
    // The whole table is just the starting source; SelectProjectLicences narrows it to one project
    // as soon as a project is chosen.
    m_rsLicence.setDatabaseName(databaseFile());
    m_rsLicence.setRecordSource(QStringLiteral("Licence"));
    m_database = data::Database::OpenDatabase(databaseFile());
    m_customers = m_database->OpenRecordset(QStringLiteral("Customer"));
    m_projects = m_database->OpenRecordset(QStringLiteral("Projects"));
}

void frmLicence::activate()
{
    // A pending new sale keeps its empty row and the focus in the customer box.
    if (NewRecordPending()) {
        return;
    }
    skip([this] { m_rsLicence.Refresh(); });
    FillCustomerList();
    FillProjectList();
    if (m_List1->count() > 0) {
        // The signal is held back because onProjectChosen is called directly below; otherwise the
        // project would be loaded twice. With an empty list that call gets null and returns at
        // once.
        const QSignalBlocker quiet(m_List1);
        m_List1->setCurrentRow(0);
    }
    // Choosing the first project lists its users and shows the first of them.
    onProjectChosen(m_List1->currentItem());
}

void frmLicence::unloadData()
{
    // A failure to close the source is passed over, so that the window's own recordsets and
    // database are still closed after it.
    skip([this] { m_rsLicence.Close(); });
    closeOwnData({ &m_customers, &m_projects }, m_database);
}

// --- Lists ---------------------------------------------------------------------------------

void frmLicence::FillCustomerList()
{
    if (!m_customers) {
        return;
    }
    // The box is bound to the shown licence's CustomerName, and refilling it would disturb that
    // text. It is put back afterwards as plain text with no entry chosen.
    const QString shown = m_cmbCustomer->currentText();
    m_customerList.FillList(m_cmbCustomer, *m_customers,
                            RecordList::column(QStringLiteral("CustomerName")));
    m_cmbCustomer->setCurrentIndex(-1);
    m_cmbCustomer->setEditText(shown);
}

void frmLicence::FillProjectList()
{
    if (!m_projects) {
        return;
    }
    // Without the blocker, a change of the current entry during filling could run onProjectChosen
    // on a half-built list.
    const QSignalBlocker quiet(m_List1);
    m_projectList.FillList(m_List1, *m_projects, RecordList::column(QStringLiteral("ProjectID")),
                           RecordList::OnFailure::Stop);
}

// Reads m_shownProject, so onProjectChosen sets that first. The project goes in as a parameter, so
// a quote mark in it needs no escaping: with P1 shown, only rows whose ProjectID equals P1 are
// read.
void frmLicence::SelectProjectLicences()
{
    data::RecordSource source;
    source.table = QStringLiteral("Licence");
    source.condition = QStringLiteral("ProjectID = ?");
    source.parameters = { m_shownProject };
    m_rsLicence.setRecordSource(source);
    m_rsLicence.Refresh();
}

// Rebuilds List2, List3 and m_userBookmarks together. The entries of List2 hold positions in
// m_userBookmarks, so neither may be cleared or refilled without the other.
void frmLicence::FillUserList()
{
    const QSignalBlocker quietUsers(m_List2);
    m_List2->clear();
    m_List3->clear();
    m_userBookmarks.clear();
    // The lists are cleared before this check, so a source that is not open leaves them empty
    // instead of showing the users of the previous project.
    if (!m_customers || !m_rsLicence.isOpen()) {
        return;
    }
    // The customers by AutoLine, read once: name lookups for every licence without walking the
    // whole customer table for each.
    struct Customer
    {
        QVariant address;
        bool onMailList = false;
    };
    QHash<qint64, Customer> customers;
    data::Recordset &customerRows = *m_customers;
    const int autoLine = customerRows.fieldPosition(QStringLiteral("AutoLine"));
    const int address = customerRows.fieldPosition(QStringLiteral("CustomerEMail"));
    const int onList = customerRows.fieldPosition(QStringLiteral("CustomerOnMailList"));
    for (int row = 0; row < customerRows.rowCount(); ++row) {
        // The key is AutoLine as a number. If two rows had the same one, the later row would
        // replace the earlier.
        customers.insert(
            customerRows.valueAt(row, autoLine).toLongLong(),
            { customerRows.valueAt(row, address), customerRows.valueAt(row, onList).toBool() });
    }
    // A clone walks the licences, so the shown licence does not move.
    const std::unique_ptr<data::Recordset> licences = m_rsLicence.recordset().Clone();
    m_userBookmarks.reserve(licences->RecordCount() + 1);
    forEachRecord(*licences, [&](const RecordRow &licence) {
        const QVariant customer = licence.value(QStringLiteral("AutoLineCustomer"));
        // A null customer converts to 0 here and could match a customer numbered 0, which is why
        // null is tested separately below.
        const auto found = customers.constFind(customer.toLongLong());
        // A licence without a customer, or of a customer no longer there, is not listed.
        if (customer.isNull() || found == customers.constEnd()) {
            return;
        }
        // The name listed is the one stored in the licence, while the mail address and the mailing
        // list mark come from the customer row.
        auto *entry = new QListWidgetItem(licence.value(QStringLiteral("CustomerName")).toString());
        // List2 is sorted, so a row number says nothing about the bookmark. The entry keeps its
        // own slot: the third licence listed holds slot 2, even if its name sorts to the top.
        entry->setData(RecordSlotRole, int(m_userBookmarks.size()));
        m_userBookmarks.append(licence.bookmark());
        m_List2->addItem(entry);
        // The user is listed in either case; only the address depends on these two tests. A null
        // mailing list mark reads as false.
        if (!found->address.isNull() && found->onMailList) {
            m_List3->addItem(found->address.toString());
        }
    });
}

// Expects FillUserList to have just run: no entry is current then, so setting row 0 is a change
// and raises the signal that moves the recordset.
void frmLicence::showFirstUser()
{
    if (m_List2->count() > 0) {
        m_List2->setCurrentRow(0); // shows the licence through onUserChosen
    } else {
        // With nothing listed no signal comes, so the source has to be told to show its current
        // state in the boxes.
        skip([this] { m_rsLicence.showCurrent(); });
    }
}

void frmLicence::onProjectChosen(QListWidgetItem *item)
{
    if (!item || NewRecordPending()) {
        return;
    }
    skip([&] {
        // The project row must be made current before its fields are read, and m_shownProject must
        // be set before the licences are selected by it.
        m_projectList.select(*m_projects, item);
        m_shownProject = m_projects->value(QStringLiteral("ProjectID")).toString();
        m_Frame1->setTitle(m_projects->value(QStringLiteral("ProjectText")).toString());
    });
    skip([this] { SelectProjectLicences(); });
    FillUserList();
    showFirstUser();
}

// The item is null when the list loses its current entry, which is not a choice and moves nothing.
void frmLicence::onUserChosen(QListWidgetItem *item)
{
    if (!item || NewRecordPending()) {
        return;
    }
    const int slot = item->data(RecordSlotRole).toInt();
    skip([&] {
        if (slot >= 0 && slot < m_userBookmarks.size()) {
            m_rsLicence.recordset().setBookmark(m_userBookmarks[slot]);
        }
    });
}

QString frmLicence::massMailRecipients() const
{
    // An empty List3 gives an empty text; onBtnMassMailClick checks for that case before it opens
    // the mail window.
    QStringList addresses;
    for (int row = 0; row < m_List3->count(); ++row) {
        addresses.append(m_List3->item(row)->text());
    }
    return addresses.join(QLatin1Char(';'));
}

// --- New, Delete, Mass Mail ----------------------------------------------------------------

void frmLicence::onBtnNewClick()
{
    // newSale writes m_shownProject into the row, so a sale cannot start without a project. A
    // second click while a sale is pending must not add another row.
    if (NewRecordPending() || m_shownProject.isEmpty()) {
        return;
    }
    m_newSale->start([this] {
        m_rsLicence.recordset().AddNew();
        // With index -1 and no text, leaving the box untouched counts as no customer chosen in
        // newSale.
        m_cmbCustomer->setCurrentIndex(-1);
        m_cmbCustomer->setEditText(QString());
    });
}

void frmLicence::saleStep(const std::function<void()> &step)
{
    // An empty text means that the step went through.
    const QString failure = attempt(step);
    if (!failure.isEmpty()) {
        showFailure(services(), this, newSaleTitle, failure, QMessageBox::Critical);
    }
}

void frmLicence::newSale()
{
    data::Recordset &licences = m_rsLicence.recordset();
    const int chosen = m_cmbCustomer->currentIndex();
    // The index alone is not enough, because typing in an editable box can leave it unchanged. If
    // entry 3 reads Miller and the text is cut to Mill, the index is still 3 but the texts differ,
    // so no customer counts as chosen.
    const bool customerChosen
        = chosen >= 0 && m_cmbCustomer->itemText(chosen) == m_cmbCustomer->currentText();
    // Each step that uses the customer row calls this first. The steps run on after a failure, and
    // without the check a later one would copy from whatever row m_customers happened to stand on.
    const auto requireCustomer = [&] {
        if (!customerChosen) {
            throw data::EngineError(QStringLiteral("No customer is chosen in the list."));
        }
    };
    saleStep([&] {
        requireCustomer();
        // Moves m_customers to the chosen row, from which the later steps read AutoLine and
        // CustomerName.
        m_customerList.select(*m_customers, m_cmbCustomer, chosen);
    });
    // The new row takes what the bound boxes show, so they show what the sale writes.
    saleStep([&] {
        licences.setValue(QStringLiteral("ProjectID"), m_shownProject);
        Text1(0)->setText(m_shownProject);
    });
    saleStep([&] {
        requireCustomer();
        licences.setValue(QStringLiteral("AutoLineCustomer"),
                          m_customers->value(QStringLiteral("AutoLine")).toLongLong());
    });
    saleStep([&] {
        requireCustomer();
        const QString name = m_customers->value(QStringLiteral("CustomerName")).toString();
        licences.setValue(QStringLiteral("CustomerName"), name);
        m_cmbCustomer->setEditText(name);
    });
    saleStep([&] {
        licences.setValue(QStringLiteral("PurchaseDate"), services().today());
        Text1(6)->setText(data::shownDate(services().today()));
    });
    bool saved = false;
    saleStep([&] {
        // The row was already begun by AddNew in onBtnNewClick, so the save takes up that pending
        // row.
        data::RecordSave row(licences, data::RecordSave::Start::Pending);
        row.commit();
        // Reached only when commit did not throw, so the code below can tell a stored sale from a
        // refused one.
        saved = true;
    });
    const data::Bookmark last = licences.LastModified();
    FillUserList();
    if (saved) {
        skip([&] { licences.setBookmark(last); });
        // Gives -1 when the new licence is not listed. No entry holds slot -1, so the loop then
        // selects nothing.
        const int slot = int(m_userBookmarks.indexOf(last));
        for (int row = 0; row < m_List2->count(); ++row) {
            if (m_List2->item(row)->data(RecordSlotRole).toInt() == slot) {
                // The recordset was already moved to this licence above, so the selection only has
                // to mark the entry and need not run onUserChosen.
                const QSignalBlocker quiet(m_List2);
                m_List2->setCurrentRow(row);
            }
        }
    } else {
        // The refused row is given up, so the register shows what is stored.
        skip([&] { licences.CancelUpdate(); });
        showFirstUser();
    }
}

void frmLicence::onBtnDeleteClick()
{
    if (NewRecordPending()) {
        return;
    }
    // The lists are rebuilt only after a successful delete, and before showFirstUser, because the
    // old entries still include the bookmark of the deleted licence.
    if (skip([this] { m_rsLicence.recordset().Delete(); })) {
        FillUserList();
        showFirstUser();
    }
}

void frmLicence::onBtnMassMailClick()
{
    // Without a collected address there is nobody to write to, so the mail window stays closed.
    if (m_List3->count() == 0) {
        return;
    }
    frmEmail::open(services(), this, massMailRecipients());
    // Coming back from the mail window activates the register again: it starts again at its
    // first project.
    activateWindow();
}
