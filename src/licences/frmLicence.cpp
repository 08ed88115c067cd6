/*
 * Shows the licences of one project at a time and lets the user edit, add, delete, mail and renew
 * them. Choosing a project points the bound source m_rsLicence at its licences and refills the
 * user list; choosing a user moves that source to the licence's bookmark, and the bound boxes
 * follow. Before another entry is shown, the typed values are checked and written, and a refusal
 * brings the old entry back. A new sale is a pending row of the same source, tracked by m_newSale;
 * while it is pending, the other actions hold back or first save or cancel it.
 */
#include "licences/frmLicence.h"

#include "app/BlueWindowControls.h"
#include "app/BoundControls.h"
#include "app/ErrorBox.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/NumberBox.h"
#include "app/RecordWalk.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/frmEmail.h"
#include "data/DateText.h"
#include "data/RecordSave.h"
#include "licences/DateBinding.h"
#include "licences/RenewalDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>

#include <limits>

namespace {

QString newSaleTitle()
{
    return frmLicence::tr("New Sale");
}

QString licenceTitle()
{
    return frmLicence::tr("License");
}

ChildWindow::Settings licenceSettings()
{
    ChildWindow::Settings settings = maximisedBlueWindow(
        QStringLiteral("frmLicence"), licenceTitle(), frmLicence::tr("Load Form"));
    settings.editsName = frmLicence::tr("The licence");
    settings.editsTitle = licenceTitle();
    return settings;
}

NumberRule copiesRule()
{
    return { frmLicence::tr("a number of 0 or more"), false, 0,
             std::numeric_limits<double>::max() };
}

} // namespace

frmLicence::frmLicence(Services &services, QWidget *parent)
    : ChildWindow(services, licenceSettings(), parent)
{
    createControls();
}

frmLicence::~frmLicence() = default;

bool frmLicence::NewRecordPending() const
{
    // The pending state lives in m_newSale, so it must be cleared there whenever a sale is saved
    // or cancelled outside it.
    return m_newSale->NewRecordPending();
}

QLineEdit *frmLicence::Text1(int index) const
{
    // Gives null for an index out of range and also for 4, which has no box; code that walks
    // m_licenceBoxes has to expect that null.
    return index >= 0 && index < m_licenceBoxes.size() ? m_licenceBoxes[index] : nullptr;
}

void frmLicence::createControls()
{
    m_projectListBox = newRecordListBox(QStringLiteral("List1"), QColor(255, 255, 192));
    m_projectListBox->setSortingEnabled(true);
    m_projectListBox->setMaximumWidth(220);
    connect(m_projectListBox, &QListWidget::currentItemChanged, this, &frmLicence::onProjectChosen);

    auto *projects = new QVBoxLayout;
    projects->addWidget(newWhiteLabel(QStringLiteral("Label1"), tr("Projects / Programme")));
    projects->addWidget(m_projectListBox);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(projects);
    layout->addWidget(createFields(), 1);
}

QWidget *frmLicence::createFields()
{
    m_licenceFrame = newWhiteFrame(QStringLiteral("Frame1"));
    for (int index = 0; index < 8; ++index) {
        QLineEdit *box = nullptr;
        // Index 4 gets a null entry rather than being left out, so that the boxes after it keep
        // their numbers.
        if (index != 4) {
            box = newDataBox(QStringLiteral("Text1(%1)").arg(index));
        }
        m_licenceBoxes.append(box);
    }
    // The programme is not typed: it comes from the chosen project, and newSale() fills it in.
    Text1(0)->setEnabled(false);
    for (int index : { 1, 2 }) {
        Text1(index)->setAlignment(Qt::AlignRight);
    }
    for (int index : { 6, 7 }) {
        Text1(index)->setAlignment(Qt::AlignCenter);
        // Ten characters are what a day as dd.mm.yyyy takes, such as 24.12.2026.
        Text1(index)->setMaxLength(10);
    }
    m_cmbCustomer = new QComboBox;
    m_cmbCustomer->setObjectName(QStringLiteral("cmbCustomer"));
    m_cmbCustomer->setEditable(true);
    // A typed name must not become an entry of its own: the entries stand for customer records,
    // and an added one would have no record behind it.
    m_cmbCustomer->setInsertPolicy(QComboBox::NoInsert);
    m_cmbCustomer->setFont(plainFont());

    m_userListBox = newRecordListBox(QStringLiteral("List2"), Qt::white);
    // Sorting by name means that a row of this list says nothing about the position in
    // m_userBookmarks; the entry carries that position itself, see FillUserList().
    m_userListBox->setSortingEnabled(true);
    connect(m_userListBox, &QListWidget::currentItemChanged, this, &frmLicence::onUserChosen);
    // The mail addresses of the listed users, collected for a mass mail; never shown.
    m_mailAddressListBox = new QListWidget(m_licenceFrame);
    m_mailAddressListBox->setObjectName(QStringLiteral("List3"));
    m_mailAddressListBox->hide();

    m_btnMassMail = newWindowButton(QStringLiteral("btnMassMail"), tr("Mass Mail"),
                                    QStyle::SP_MessageBoxInformation);
    m_btnNew = newWindowButton(QStringLiteral("btnNew"), tr("New"), QStyle::SP_FileIcon);
    m_btnDelete = newWindowButton(QStringLiteral("btnDelete"), tr("Delete"), QStyle::SP_TrashIcon);
    connect(m_btnMassMail, &QAbstractButton::clicked, this, &frmLicence::onBtnMassMailClick);
    connect(m_btnNew, &QAbstractButton::clicked, this, &frmLicence::onBtnNewClick);
    connect(m_btnDelete, &QAbstractButton::clicked, this, &frmLicence::onBtnDeleteClick);
    m_btnRenewal
        = newWindowButton(QStringLiteral("btnRenewal"), tr("Renewal..."), QStyle::SP_BrowserReload);
    m_btnRenewal->setToolTip(tr("A yearly plan that bills the licence's update fee"));
    connect(m_btnRenewal, &QAbstractButton::clicked, this, &frmLicence::onBtnRenewalClick);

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
    // Takes the box as auto so that line edits and the customer combo box go through the same
    // helper; the price row is built by hand because it holds two boxes.
    const auto row = [grid](int line, const QString &name, const QString &caption, auto *box) {
        grid->addWidget(newWhiteLabel(name, caption), line, 0, Qt::AlignRight);
        grid->addWidget(box, line, 1, Qt::AlignLeft);
    };
    row(0, QStringLiteral("Label2(0)"), tr("Programme:"), Text1(0));
    row(1, QStringLiteral("Label2(1)"), tr("Customer:"), m_cmbCustomer);
    row(2, QStringLiteral("Label2(2)"), tr("Number of Programmes:"), Text1(1));
    grid->addWidget(newWhiteLabel(QStringLiteral("Label2(3)"), tr("Price a Programme:")), 3, 0,
                    Qt::AlignRight);
    grid->addLayout(price, 3, 1);
    row(4, QStringLiteral("Label2(4)"), tr("Date of purchase:"), Text1(6));
    row(5, QStringLiteral("Label2(5)"), tr("Programme version no:"), Text1(5));
    row(6, QStringLiteral("Label2(6)"), tr("Last update:"), Text1(7));
    grid->setRowStretch(7, 1);

    auto *users = new QVBoxLayout;
    users->addWidget(newWhiteLabel(QStringLiteral("Label3"), tr("Users")));
    users->addWidget(m_userListBox);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnRenewal);
    buttons->addWidget(m_btnMassMail);
    buttons->addWidget(m_btnNew);
    buttons->addWidget(m_btnDelete);

    auto *frameLayout = new QGridLayout(m_licenceFrame);
    frameLayout->addLayout(grid, 0, 0);
    frameLayout->addLayout(users, 0, 1);
    frameLayout->addLayout(buttons, 1, 0, 1, 2);
    frameLayout->setColumnStretch(0, 3);
    frameLayout->setColumnStretch(1, 2);

    // Tab follows the rows on the screen, not the box numbers: the purchase date (6) comes before
    // the version (5).
    QWidget *previous = m_cmbCustomer;
    for (QWidget *widget : { static_cast<QWidget *>(Text1(1)), static_cast<QWidget *>(Text1(2)),
                             static_cast<QWidget *>(Text1(3)), static_cast<QWidget *>(Text1(6)),
                             static_cast<QWidget *>(Text1(5)), static_cast<QWidget *>(Text1(7)) }) {
        setTabOrder(previous, widget);
        previous = widget;
    }

    // These columns hold plain text and are bound without a check of their own.
    const QList<QPair<int, const char *>> columns
        = { { 0, "ProjectID" }, { 3, "PriceAProgramDim" }, { 5, "ProgrammeVersion" } };
    for (const auto &[index, column] : columns) {
        bindControl(m_rsLicence, Text1(index), QString::fromLatin1(column));
    }
    // The numbers and days are read as the user types them and checked before they are
    // written, so that a refusal names the box.
    const auto numberBox
        = [this](int index, const QString &column, const QString &label, const NumberRule &rule) {
              // Binding and check use the same rule, so what boxRefusal() lets through is what the
              // binding was set up to read. The order of these calls is also the order in which
              // faults are reported.
              m_rsLicence.bind(boundNumber(Text1(index), rule), column);
              m_checkedBoxes.append(
                  { Text1(index), label, [rule](const QString &name, const QString &text) {
                       return numberProblem(name, rule, text);
                   } });
          };
    numberBox(1, QStringLiteral("NoOfProgrammes"), tr("Number of Programmes"), copiesRule());
    numberBox(2, QStringLiteral("PriceAProgram"), tr("Price a Programme"), NumberRule::amount());
    const auto dateBox = [this](int index, const QString &column, const QString &label) {
        m_rsLicence.bind(boundDate(Text1(index)), column);
        m_checkedBoxes.append({ Text1(index), label, dateProblem });
    };
    dateBox(6, QStringLiteral("PurchaseDate"), tr("Date of purchase"));
    dateBox(7, QStringLiteral("LastUpdate"), tr("Last update"));
    // This binds the name alone. The customer's number, AutoLineCustomer, has no box and is
    // written by onCustomerChosen() and newSale().
    bindControl(m_rsLicence, m_cmbCustomer, QStringLiteral("CustomerName"));
    // activated comes from the user's choice and not from setCurrentIndex(), so refilling or
    // clearing the box in code does not give the licence another customer.
    connect(m_cmbCustomer, &QComboBox::activated, this, &frmLicence::onCustomerChosen);

    // newSale() does the saving and refuses by throwing; afterNewSale() lists the stored row, and
    // reportRefusedSale() tells the user why a sale was not written.
    m_newSale = new NewRecordOnLeavingKey(m_cmbCustomer, this);
    m_newSale->saveNew = [this] {
        newSale();
    };
    m_newSale->afterSave = [this] {
        afterNewSale();
    };
    m_newSale->onFailure = [this](const QString &description) {
        return reportRefusedSale(description);
    };
    return m_licenceFrame;
}

// --- Load, activation, unload --------------------------------------------------------------

void frmLicence::loadData()
{
    m_rsLicence.setDatabaseName(databaseFile());
    m_rsLicence.setRecordSource(LicenceStore::licenceTable());
    // When the constructor throws, m_store stays null; the functions that fill the lists test for
    // that and leave them without entries from the store.
    m_store = std::make_unique<LicenceStore>(databaseFile());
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
    if (m_projectListBox->count() > 0) {
        // With its signal let through, the choice would run onProjectChosen() and the project
        // would be shown twice, once from there and once from the direct call below.
        const QSignalBlocker quiet(m_projectListBox);
        m_projectListBox->setCurrentRow(0);
    }
    // Choosing the first project lists its users and shows the first of them.
    showProject(m_projectListBox->currentItem());
}

void frmLicence::unloadData()
{
    // The source is closed apart from the store, because it is not among the recordsets that the
    // store closes.
    skip([this] { m_rsLicence.Close(); });
    if (m_store) {
        m_store->close();
        m_store.reset();
    }
}

// --- Lists ---------------------------------------------------------------------------------

void frmLicence::FillCustomerList()
{
    if (!m_store) {
        return;
    }
    // The box is bound to the shown licence, and filling it disturbs its text. The text is put
    // back after the index is cleared, since setting the index to -1 empties the edit field.
    const QString shown = m_cmbCustomer->currentText();
    m_customerList.FillList(m_cmbCustomer, m_store->customers(),
                            RecordList::column(QStringLiteral("CustomerName")));
    m_cmbCustomer->setCurrentIndex(-1);
    m_cmbCustomer->setEditText(shown);
}

void frmLicence::FillProjectList()
{
    if (!m_store) {
        return;
    }
    // Filling the list may change its current item, which would otherwise count as the user
    // choosing a project.
    const QSignalBlocker quiet(m_projectListBox);
    m_projectList.FillList(m_projectListBox, m_store->projects(),
                           RecordList::column(QStringLiteral("ProjectID")),
                           RecordList::OnFailure::Stop);
}

void frmLicence::SelectProjectLicences()
{
    // Needs m_store and an up-to-date m_shownProject, which showProject() sets just before.
    m_rsLicence.setRecordSource(m_store->licencesOf(m_shownProject));
    m_rsLicence.Refresh();
}

void frmLicence::FillUserList()
{
    // The old entries are cleared before the source is tested, so a closed source leaves empty
    // lists and not bookmarks of the previous project. The signal is held back because clearing
    // would otherwise report a change of the current user.
    const QSignalBlocker quietUsers(m_userListBox);
    m_userListBox->clear();
    m_mailAddressListBox->clear();
    m_userBookmarks.clear();
    if (!m_store || !m_rsLicence.isOpen()) {
        return;
    }
    const QList<Licence> licences = m_store->licencesListed(m_rsLicence.recordset());
    m_userBookmarks.reserve(licences.size() + 1);
    for (const Licence &licence : licences) {
        auto *entry = new QListWidgetItem(licence.listedName);
        // The size before the append is the index the bookmark is about to get: the first licence
        // read gets 0, the second 1. If the second one's name sorts first, it stands in row 0 but
        // still leads to bookmark 1.
        entry->setData(RecordSlotRole, int(m_userBookmarks.size()));
        m_userBookmarks.append(licence.row);
        m_userListBox->addItem(entry);
        // The address list can be shorter than the user list, so its rows must not be matched with
        // the users by position.
        if (licence.mailAddress) {
            m_mailAddressListBox->addItem(*licence.mailAddress);
        }
    }
}

void frmLicence::showFirstUser()
{
    if (m_userListBox->count() > 0) {
        // The list was just refilled and has no current entry, so onUserChosen() gets no previous
        // one and nothing is written on the way.
        m_userListBox->setCurrentRow(0); // shows the licence through onUserChosen
    } else {
        // Without users no choice is made and no signal comes, so the boxes are brought up to date
        // directly.
        skip([this] { m_rsLicence.showCurrent(); });
    }
}

void frmLicence::onProjectChosen(QListWidgetItem *item, QListWidgetItem *previous)
{
    // The licence shown (or the new sale pending) belongs to the project it was shown with:
    // while it cannot be written, that project stays chosen.
    if (item && mayLeaveEntry(m_projectListBox, previous)) {
        showProject(item);
    }
}

bool frmLicence::mayLeaveEntry(QListWidget *list, QListWidgetItem *previous)
{
    Refusal refusal;
    // A pending sale blocks the move without a write being tried. With no previous entry, nothing
    // was shown that could need writing, and the move is allowed.
    if (NewRecordPending()) {
        refusal.why = tr("The new licence has no customer yet.");
    } else if (previous) {
        refusal = writeShownLicence();
    }
    if (refusal.why.isEmpty()) {
        return true;
    }
    // The list shows the entry of the licence whose boxes are shown. A pending sale was told
    // of as the customer box was left.
    const bool pending = NewRecordPending();
    // A pending sale has no selected user, so the user list goes back to -1, meaning no entry. The
    // refusal and the pending flag are captured by value, so the callback does not depend on when
    // it runs.
    returnToEntry(list, previous ? list->row(previous) : -1, [this, refusal, pending] {
        if (!pending) {
            showRefusal(refusal);
        }
    });
    return false;
}

void frmLicence::showProject(QListWidgetItem *item)
{
    if (!item || NewRecordPending()) {
        return;
    }
    // The order matters: the chosen record gives m_shownProject, that selects the licences, the
    // licences fill the user list, and the list decides which licence is shown.
    reportFailures([&] {
        skip([&] {
            m_projectList.select(m_store->projects(), item);
            m_shownProject = m_store->projects().value(QStringLiteral("ProjectID")).toString();
            m_licenceFrame->setTitle(
                m_store->projects().value(QStringLiteral("ProjectText")).toString());
        });
        skip([this] { SelectProjectLicences(); });
        FillUserList();
        showFirstUser();
    });
}

void frmLicence::onUserChosen(QListWidgetItem *item, QListWidgetItem *previous)
{
    if (!item || !mayLeaveEntry(m_userListBox, previous)) {
        return;
    }
    const int slot = item->data(RecordSlotRole).toInt();
    reportFailures([&] {
        skip([&] {
            // The slot is tested against the bookmarks at hand, so an entry without a valid one
            // leaves the source where it is.
            if (slot >= 0 && slot < m_userBookmarks.size()) {
                m_rsLicence.recordset().setBookmark(m_userBookmarks[slot]);
            }
        });
    });
}

// --- Writing the shown licence -------------------------------------------------------------

ChildWindow::Refusal frmLicence::boxRefusal() const
{
    // Stops at the first fault in the order the boxes were registered: with "abc" as the number of
    // programmes and 31.02.2025 as the purchase date, the number is reported and its box returned.
    for (const CheckedBox &checked : m_checkedBoxes) {
        const QString problem = checked.problem(checked.label, checked.box->text());
        if (!problem.isEmpty()) {
            return { problem, checked.box };
        }
    }
    return {};
}

ChildWindow::Refusal frmLicence::writeShownLicence()
{
    // The source is asked to write once the boxes have passed. If the write itself fails, the
    // refusal has a reason but no box, since the failure text does not say which one is concerned.
    Refusal refusal = boxRefusal();
    if (refusal.why.isEmpty()) {
        refusal.why = attempt([this] { m_rsLicence.UpdateRecord(); });
    }
    return refusal;
}

void frmLicence::showRefusal(const Refusal &refusal)
{
    // The message comes first and the focus last, so that closing the message box does not take
    // the focus away again.
    showFailure(services(), this, licenceTitle(), refusal.why);
    showBoxAtFault(refusal.box);
}

void frmLicence::selectListedLicence(data::Bookmark bookmark)
{
    skip([&] { m_rsLicence.recordset().setBookmark(bookmark); });
    // A bookmark that is not listed gives -1, which matches no entry, and the selection stays as
    // it was. The signal is blocked because the source already stands on this licence;
    // onUserChosen() would write the previous entry and move again.
    const int slot = int(m_userBookmarks.indexOf(bookmark));
    for (int row = 0; row < m_userListBox->count(); ++row) {
        if (m_userListBox->item(row)->data(RecordSlotRole).toInt() == slot) {
            const QSignalBlocker quiet(m_userListBox);
            m_userListBox->setCurrentRow(row);
        }
    }
}

ChildWindow::Refusal frmLicence::writeBeforeLeaving()
{
    // An empty refusal means the window may be left. A sale with a valid customer is saved, one
    // with other typed content is refused, and an untouched one is dropped.
    if (NewRecordPending()) {
        // A new sale with its customer is saved as leaving the customer box saves it; one
        // without is given up when nothing else was typed into it.
        if (chosenCustomer() >= 0) {
            const QString failure = attempt([this] { newSale(); });
            if (failure.isEmpty()) {
                // newSale() is called here without going through m_newSale, so the pending state
                // has to be cleared by hand.
                m_newSale->setNewRecordPending(false);
                return {};
            }
            return { failure, m_saleRefusalBox };
        }
        for (QLineEdit *box : m_licenceBoxes) {
            // Skips the null at index 4 and the programme box, which the user cannot type into and
            // whose text is therefore no sign of work to be kept.
            if (box && box != Text1(0) && !box->text().trimmed().isEmpty()) {
                return { tr("The new licence has no customer. Choose the customer "
                            "in the Customer list."),
                         m_cmbCustomer };
            }
        }
        cancelNewSale();
        return {};
    }
    return writeShownLicence();
}

void frmLicence::giveUpEdits()
{
    if (NewRecordPending()) {
        cancelNewSale();
    }
    // Puts the stored values back into the boxes, which is what discards the typed ones.
    m_rsLicence.showCurrent();
}

void frmLicence::keyPressEvent(QKeyEvent *event)
{
    // Escape gives up what was typed: a pending new sale, or the shown licence's edits.
    if (event->key() == Qt::Key_Escape) {
        if (NewRecordPending()) {
            // The sale is cancelled before the focus moves. The other way round, leaving the
            // customer box with the sale still pending would try to save it.
            cancelNewSale();
            m_userListBox->setFocus();
        } else {
            skip([this] { m_rsLicence.showCurrent(); });
        }
        // The key is used up here, so it does not travel on to the base class or a parent widget.
        event->accept();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void frmLicence::onCustomerChosen(int index)
{
    // Choosing a customer from the list for a licence that is stored gives the licence that
    // customer, its number with its name, so that a licence without a known customer is mended
    // and a licence moved to another customer is listed under it.
    if (NewRecordPending() || index < 0) {
        return;
    }
    const QString failure = attempt([&] {
        data::Recordset &licences = m_rsLicence.recordset();
        if (!licences.hasCurrentRecord()) {
            return;
        }
        // Moves the customers to the record behind the chosen entry; the number and name below are
        // read from there.
        m_customerList.select(m_store->customers(), m_cmbCustomer, index);
        const qint64 customer = m_store->customers().value(QStringLiteral("AutoLine")).toLongLong();
        const QVariant stored = licences.value(QStringLiteral("AutoLineCustomer"));
        // Choosing the same customer again writes nothing. Null is tested separately because it
        // would convert to 0 and could pass for a customer numbered 0.
        if (!stored.isNull() && stored.toLongLong() == customer) {
            return;
        }
        // A box that cannot be read stops the change before the row is opened for editing. The
        // throw is caught by attempt() and comes out as the failure text.
        if (const Refusal refusal = boxRefusal(); !refusal.why.isEmpty()) {
            throw data::EngineError(refusal.why);
        }
        // Kept because the list is rebuilt below and the new name may sort elsewhere: a licence
        // moved from "Adams" to "Young" has to be found again by its bookmark.
        const data::Bookmark shown = licences.bookmark();
        data::RecordSave row(licences, data::RecordSave::Start::Edit);
        row.setValue(QStringLiteral("AutoLineCustomer"), customer);
        row.setValue(QStringLiteral("CustomerName"),
                     m_store->customers().value(QStringLiteral("CustomerName")).toString());
        row.commit();
        FillUserList();
        selectListedLicence(shown);
    });
    if (!failure.isEmpty()) {
        // The boxes are checked again to find the one to focus; when they are all in order, the
        // failure came from elsewhere and no box is named.
        showRefusal({ failure, boxRefusal().box });
    }
}

QString frmLicence::massMailRecipients() const
{
    QStringList addresses;
    for (int row = 0; row < m_mailAddressListBox->count(); ++row) {
        addresses.append(m_mailAddressListBox->item(row)->text());
    }
    return addresses.join(QLatin1Char(';'));
}

// --- New, Delete, Mass Mail ----------------------------------------------------------------

void frmLicence::onBtnNewClick()
{
    // A licence needs a project to belong to, so without one shown no new row is begun.
    if (NewRecordPending() || m_shownProject.isEmpty()) {
        return;
    }
    // The boxes are about to serve the new row, so what was typed for the shown licence has to be
    // written first.
    if (const Refusal refusal = writeShownLicence(); !refusal.why.isEmpty()) {
        showRefusal(refusal);
        return;
    }
    m_newSale->start([this] {
        // The empty row comes first, then the customer box is cleared so that chosenCustomer()
        // finds none, then the user list is left without a selection, as the new row is not listed
        // yet.
        m_rsLicence.recordset().AddNew();
        m_cmbCustomer->setCurrentIndex(-1);
        m_cmbCustomer->setEditText(QString());
        const QSignalBlocker quiet(m_userListBox);
        m_userListBox->setCurrentRow(-1);
    });
}

int frmLicence::chosenCustomer() const
{
    const int chosen = m_cmbCustomer->currentIndex();
    // In an editable box the index can outlive the text: after "Miller" is chosen and shortened to
    // "Mill", the index still points to Miller. Comparing both turns that into -1, no customer
    // chosen.
    const bool fits
        = chosen >= 0 && m_cmbCustomer->itemText(chosen) == m_cmbCustomer->currentText();
    return fits ? chosen : -1;
}

void frmLicence::newSale()
{
    // A licence is listed and mailed by its customer: none is written without one. The new
    // row stays pending with what the boxes hold until a customer is chosen or Escape gives it
    // up.
    m_saleRefusalBox = m_cmbCustomer;
    const int chosen = chosenCustomer();
    if (chosen < 0) {
        throw data::EngineError(
            tr("No customer is chosen for the new licence. Choose the customer in "
               "the Customer list, or press Escape to give the new licence up."));
    }
    // Checked before the first value is set, so a refused box leaves the pending row as it was.
    if (const Refusal refusal = boxRefusal(); !refusal.why.isEmpty()) {
        m_saleRefusalBox = refusal.box;
        throw data::EngineError(refusal.why);
    }
    data::Recordset &licences = m_rsLicence.recordset();
    m_customerList.select(m_store->customers(), m_cmbCustomer, chosen);
    // The new row takes what the bound boxes show, so they show what the sale writes.
    licences.setValue(QStringLiteral("ProjectID"), m_shownProject);
    // Set in the row and in the box alike, as are the customer name and a purchase date that is
    // filled in.
    Text1(0)->setText(m_shownProject);
    licences.setValue(QStringLiteral("AutoLineCustomer"),
                      m_store->customers().value(QStringLiteral("AutoLine")).toLongLong());
    const QString name = m_store->customers().value(QStringLiteral("CustomerName")).toString();
    licences.setValue(QStringLiteral("CustomerName"), name);
    m_cmbCustomer->setEditText(name);
    // A blank purchase date becomes today; a typed one is left to its binding.
    if (Text1(6)->text().trimmed().isEmpty()) {
        licences.setValue(QStringLiteral("PurchaseDate"), services().today());
        Text1(6)->setText(data::shownDate(services().today()));
    }
    // Takes up the row that AddNew() began in onBtnNewClick(), where a change of customer starts
    // with Edit on a stored row.
    data::RecordSave row(licences, data::RecordSave::Start::Pending);
    row.commit();
}

void frmLicence::afterNewSale()
{
    // The stored row is identified before the list is rebuilt; selecting it then makes it the
    // current licence and marks its entry.
    const data::Bookmark last = m_rsLicence.recordset().LastModified();
    FillUserList();
    selectListedLicence(last);
}

bool frmLicence::reportRefusedSale(const QString &description)
{
    // Told once; the focus goes back to what is to be mended once the click that left the
    // customer box is handled.
    showFailure(services(), this, newSaleTitle(), description, QMessageBox::Critical);
    // The focus is set later from the event queue, when the box may already be gone; the guarded
    // pointer is null in that case.
    QPointer<QWidget> box = m_saleRefusalBox;
    QMetaObject::invokeMethod(
        this,
        [box] {
            if (box) {
                showBoxAtFault(box);
            }
        },
        Qt::QueuedConnection);
    return false;
}

void frmLicence::cancelNewSale()
{
    skip([this] { m_rsLicence.recordset().CancelUpdate(); });
    // Has to come before showFirstUser(): while a sale is pending, mayLeaveEntry() refuses the
    // choice of a user, and no licence would be shown.
    m_newSale->setNewRecordPending(false);
    FillUserList();
    showFirstUser();
}

void frmLicence::onBtnDeleteClick()
{
    if (NewRecordPending()) {
        return;
    }
    // What was typed into the licence goes with it.
    if (skip([this] {
            m_rsLicence.showCurrent();
            m_rsLicence.recordset().Delete();
        })) {
        // Runs when the delete went through; otherwise the entry stays listed and selected.
        FillUserList();
        showFirstUser();
    }
}

void frmLicence::onBtnMassMailClick()
{
    // With no customer of this project to write to, the button does nothing.
    if (m_mailAddressListBox->count() == 0) {
        return;
    }
    // Coming back from the mail window reads the register anew: the shown licence is written
    // first, or stays to be mended.
    if (const Refusal refusal = writeShownLicence(); !refusal.why.isEmpty()) {
        showRefusal(refusal);
        return;
    }
    frmEmail::open(services(), this, massMailRecipients());
    // Coming back from the mail window activates the register again: it starts again at its
    // first project.
    activateWindow();
}

void frmLicence::onBtnRenewalClick()
{
    // The source is tested for being open before its recordset is used; the order of the
    // conditions keeps the later one from running on a closed source.
    if (NewRecordPending() || !m_rsLicence.isOpen()
        || !m_rsLicence.recordset().hasCurrentRecord()) {
        services().messageBox(this, tr("Renewal"),
                              tr("No licence is shown. Choose the licence whose updates are to "
                                 "be billed every year."),
                              QMessageBox::Information);
        return;
    }
    // The plan starts from the licence as written.
    if (const Refusal refusal = writeShownLicence(); !refusal.why.isEmpty()) {
        showRefusal(refusal);
        return;
    }
    LicenceForRenewal licence;
    const QString failure = attempt([&] {
        // Read from the recordset after the write, not from the boxes, so the dialog gets numbers
        // and dates already converted. The bookmark becomes the licence row by which the dialog
        // recognises a plan that exists for this licence.
        data::Recordset &shown = m_rsLicence.recordset();
        licence.row = shown.bookmark();
        licence.customerNo = shown.value(QStringLiteral("AutoLineCustomer"));
        licence.customerName = shown.value(QStringLiteral("CustomerName")).toString().trimmed();
        licence.project = shown.value(QStringLiteral("ProjectID")).toString().trimmed();
        licence.version = shown.value(QStringLiteral("ProgrammeVersion")).toString().trimmed();
        licence.copies = shown.value(QStringLiteral("NoOfProgrammes")).toDouble();
        licence.price = shown.value(QStringLiteral("PriceAProgram")).toDouble();
        licence.currency = shown.value(QStringLiteral("PriceAProgramDim")).toString();
        licence.purchased = data::dateOf(shown.value(QStringLiteral("PurchaseDate")));
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, tr("Renewal"), failure);
        return;
    }
    // A missing number reads as 0 and would make the proposed fee nought. Counted as one copy, a
    // price of 250 gives a proposal of 50.00. A missing price still proposes 0.00, which the
    // dialog refuses until a fee is typed.
    if (licence.copies <= 0) {
        licence.copies = 1;
    }
    RenewalDialog dialog(services(), licence, this);
    // The result is not needed here: the dialog writes the plan and reports it itself, and the
    // licence is not changed.
    dialog.exec();
}
