/*
 * Shows the rows of the Country table as a list beside edit boxes and a flag picture, and lets the
 * user change, add and delete them. The boxes, the flag and the list share one bound data source,
 * m_countryRows: choosing an entry moves its recordset, and the controls follow. The constructor
 * builds and binds the controls before a database is named; loadData then opens the rows, activate
 * reads them again and fills the list, and unloadData closes them. A new country is a pending row,
 * written when the name box is left; until then activation and Delete do nothing.
 */
#include "customers/frmCountry.h"

#include "app/BoundControls.h"
#include "app/EditablePicture.h"
#include "app/ErrorBox.h"
#include "app/ExtraFieldBox.h"
#include "app/FormRows.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/PictureCommands.h"
#include "app/Placed.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "customers/ListedRecords.h"
#include "data/ExtraFields.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Not passed through tr(), so it reads the same in every language.
const QString programTitle = QStringLiteral("Codework");

// The size follows from the layout in createControls, with a margin of 120 twips: the frames end
// at 2640 + 5040 = 7680 of 7800 across, the list and the lower buttons at 5550 of 5670 down.
ChildWindow::Settings countrySettings()
{
    return ChildWindow::Settings::form(QStringLiteral("frmCountry"), frmCountry::tr("Countries"),
                                       twipsSize(7800, 5670))
        .inCorner()
        .withGradient();
}

// The box has no parent yet: one that is not handed on to the form's rows would neither appear in
// the window nor be deleted with it.
QLineEdit *newBox(const QString &name)
{
    auto *box = new QLineEdit;
    box->setObjectName(name);
    return box;
}

} // namespace

frmCountry::frmCountry(Services &services, QWidget *parent)
    : ChildWindow(services, countrySettings(), parent)
{
    createControls();
}

// Defaulted here and not in the header, where ListedRecords and PictureCommands are only declared:
// their unique_ptr members need the complete types to delete them.
frmCountry::~frmCountry() = default;

bool frmCountry::newRecordPending() const
{
    return m_listedCountries->newRecordPending();
}

void frmCountry::createControls()
{
    m_countryList
        = placed(new QListWidget(this), QStringLiteral("List1"), twipsRect(120, 120, 2400, 5430));
    m_countryList->setUniformItemSizes(true);

    QWidget *fields
        = newCaptionedFrame(this, QStringLiteral("Frame1"), QString(), 2640, 120, 5040, 2610);
    // A fixed-size window is never scaled up, so its rows get room between them here.
    FormRows rows(fields, { .top = 240, .pitch = 390 });
    // Six rows at a pitch of 390 from 240 take up 240 + 6 × 390 = 2580 of the frame's 2610, so
    // another row needs a taller frame and moves what stands below it.
    m_nameBox = newBox(QStringLiteral("Text2"));
    m_currencyBox = newBox(QStringLiteral("Text3"));
    m_exchangeRateBox = newBox(QStringLiteral("Text4"));
    m_exchangeRateBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_shortCodeBox = newBox(QStringLiteral("Text5"));
    m_phonePrefixBox = newBox(QStringLiteral("Text6"));
    rows.add(QStringLiteral("Label1(0)"), tr("Country Name:"), m_nameBox, 2880);
    rows.add(QStringLiteral("Label1(1)"), tr("Currency:"), m_currencyBox, 1200);
    rows.add(QStringLiteral("Label1(2)"), tr("Exchange Rate:"), m_exchangeRateBox, 1200);
    rows.add(QStringLiteral("Label1(3)"), tr("Country Short:"), m_shortCodeBox, 1200);
    rows.add(QStringLiteral("Label1(4)"), tr("Telephone Prefix:"), m_phonePrefixBox, 1200);
    m_isoCodeBox = newBox(QStringLiteral("txtIsoCode"));
    // Limits the length only; a single letter, digits or lower case are accepted here.
    m_isoCodeBox->setMaxLength(2);
    m_isoCodeBox->setToolTip(tr("The country's two-letter ISO 3166 code (DK, DE, NO), "
                                "which electronic invoices give for an address"));
    rows.add(QStringLiteral("lblIsoCode"), tr("ISO Code:"), m_isoCodeBox, 600);

    QWidget *flagFrame
        = newCaptionedFrame(this, QStringLiteral("Frame2"), tr("Flag"), 2640, 2850, 5040, 1920);
    m_flag = placed(new QLabel(flagFrame), QStringLiteral("Picture1"),
                    twipsRect(120, 300, 2880, 1500));
    m_flag->setAlignment(Qt::AlignCenter); // the picture fills its frame in proportion
    m_flag->setFrameShape(QFrame::Panel);
    m_flag->setFrameShadow(QFrame::Sunken);
    m_pasteFlagButton = newPictureButton(flagFrame, QStringLiteral("btnPaste"),
                                         ButtonPicture::Paste, QString(), 3240, 300, 540, 480);
    m_pasteFlagButton->setToolTip(tr("Copy picture from clipboard"));
    m_readFlagButton = newPictureButton(flagFrame, QStringLiteral("btnOpen"), ButtonPicture::Open,
                                        QString(), 3840, 300, 540, 480);
    m_readFlagButton->setToolTip(tr("Read picture from disk"));
    m_removeFlagButton = newPictureButton(flagFrame, QStringLiteral("btnDeletePicture"),
                                          ButtonPicture::Remove, QString(), 4440, 300, 540, 480);
    m_removeFlagButton->setToolTip(tr("Delete picture"));
    connect(m_pasteFlagButton, &QAbstractButton::clicked, this, &frmCountry::pasteFlag);
    connect(m_readFlagButton, &QAbstractButton::clicked, this, &frmCountry::readFlagFromFile);
    connect(m_removeFlagButton, &QAbstractButton::clicked, this, &frmCountry::removeFlag);

    m_newButton = newPictureButton(this, QStringLiteral("bNew"), ButtonPicture::New, tr("New"),
                                   5160, 4890, 1200, 660);
    m_newButton->setToolTip(tr("New Country Allowance"));
    m_deleteButton = newPictureButton(this, QStringLiteral("bDelete"), ButtonPicture::Delete,
                                      tr("Delete"), 6480, 4890, 1200, 660);
    m_deleteButton->setToolTip(tr("Delete this Country Allowance"));
    connect(m_deleteButton, &QAbstractButton::clicked, this, &frmCountry::deleteCountry);

    bindControl(m_countryRows, m_nameBox, QStringLiteral("Country"));
    bindControl(m_countryRows, m_currencyBox, QStringLiteral("Currency"));
    bindControl(m_countryRows, m_exchangeRateBox, QStringLiteral("ExchangeRate"));
    bindControl(m_countryRows, m_shortCodeBox, QStringLiteral("CountryFix"));
    bindControl(m_countryRows, m_phonePrefixBox, QStringLiteral("CountryPrefix"));
    // The ISO code is no column of the bound rows but an extra field kept under the country's
    // name. deleteCountry must pass the same kind and key column, or the code would outlive its
    // country.
    ExtraFieldBoxes(m_countryRows, QStringLiteral("Country"), data::extra::country)
        .add(m_isoCodeBox, QStringLiteral("IsoCode"));
    // PictureCommands takes the plain pointer before the move, which leaves `flag` null. The data
    // source owns the picture from then on; m_flagCommands is declared after m_countryRows, so it
    // is destroyed first and its pointer never outlives the picture.
    auto flag = std::make_unique<EditablePicture>(m_flag);
    m_flagCommands = std::make_unique<PictureCommands>(
        services(), this, flag.get(),
        PictureCommands::Texts { tr("Flag"), tr("The flag stays as it was."),
                                 tr("Load Picture from disk"), pictureFileFilter() });
    m_countryRows.bind(std::move(flag), QStringLiteral("CountryFlag"));

    // Made before ListedRecords, which keeps this pointer and asks it whether a new record is
    // pending.
    m_newCountry = new NewRecordOnLeavingKey(m_nameBox, this);
    m_listedCountries = std::make_unique<ListedRecords>(m_countryList, m_countryRows,
                                                        QStringLiteral("Country"), m_newCountry);
    connect(m_newButton, &QAbstractButton::clicked, this,
            [this] { m_listedCountries->startNew(); });
    // saveNewCountry tells of a failure by throwing, so an exception from Update must not be
    // caught there: its description is what onFailure shows.
    m_newCountry->saveNew = [this] {
        saveNewCountry();
    };
    m_newCountry->afterSave = [this] {
        afterNewCountrySaved();
    };
    m_newCountry->onFailure = [this](const QString &description) {
        return reportRefusedCountry(description);
    };
    // A country the file refuses to write as its boxes stand stays shown, its boxes as typed.
    m_listedCountries->onRefused = [this](const QString &description) {
        // checkBeforeLeaving is not set for countries, so a refusal comes only from a failed move
        // to the chosen entry.
        showFailure(services(), this, tr("Countries"), description);
    };
}

// --- Load, activation, unload --------------------------------------------------------------

void frmCountry::loadData()
{
    m_countryRows.setDatabaseName(databaseFile());
    m_countryRows.setRecordSource(QStringLiteral("Country"));
    // Opened at load, so a file or table that cannot be opened is reported under the window's
    // title before anything is shown.
    m_countryRows.Refresh();
}

void frmCountry::activate()
{
    // Reading the rows again would take the unsaved row away from under the boxes being filled in.
    if (newRecordPending()) {
        return;
    }
    skip([this] { m_countryRows.Refresh(); });
    // The list is filled from the rows just read, and only then is its first entry made current,
    // so the selection returns to the first country.
    m_listedCountries->fillList();
    m_listedCountries->showFirst();
}

void frmCountry::unloadData()
{
    skip([this] { m_countryRows.Close(); });
}

// --- New and Delete ------------------------------------------------------------------------

void frmCountry::saveNewCountry()
{
    // The name goes in as typed, blanks included, with the other boxes.
    m_countryRows.recordset().Update();
}

void frmCountry::afterNewCountrySaved()
{
    // The bookmark of the row just written is taken before showSaved refills the list and moves
    // the recordset to that row.
    m_listedCountries->showSaved(m_countryRows.recordset().LastModified());
    m_currencyBox->setFocus();
}

bool frmCountry::reportRefusedCountry(const QString &description)
{
    // Told before the row is cancelled, while the boxes still hold what was refused; cancelNew
    // then shows the earlier record in them.
    showFailure(services(), this, tr("New Record"), description, QMessageBox::Information);
    // The refused row is given up; the country shown before New shows again.
    m_listedCountries->cancelNew();
    return false;
}

void frmCountry::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && newRecordPending()) {
        // Cancelled before the focus moves: leaving the name box with the row still pending would
        // count as finishing the name and try to save it.
        m_listedCountries->cancelNew();
        m_countryList->setFocus();
        event->accept();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void frmCountry::deleteCountry()
{
    if (newRecordPending()) {
        return;
    }
    services().beep();
    // No is the default button, and whatever is answered other than Yes keeps the country.
    const QMessageBox::StandardButton answer = services().question(
        this, tr("Delete Record"), tr("Do you really want to delete this Country ?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        return;
    }
    // Deletes the recordset's current row, which is the one the list's entry selected. An empty
    // text means success; on failure the list and the boxes stay as they are.
    const QString failure = attempt([this] {
        data::deleteWithExtraFields(m_countryRows.recordset(), data::extra::country,
                                    QStringLiteral("Country"));
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, tr("Delete Country"), failure);
        return;
    }
    services().beep();
    services().messageBox(this, programTitle, tr("Country is deleted !!"), QMessageBox::NoIcon,
                          QMessageBox::Ok);
    // The deleted country leaves the list at once, so no entry points at a missing row.
    m_listedCountries->fillList();
    // A freshly filled list has no previous entry, so entryChosen takes its plain path and does
    // not treat this as leaving an edited record.
    m_listedCountries->showFirst();
}

// --- The flag ------------------------------------------------------------------------------

void frmCountry::pasteFlag()
{
    // The three flag commands work on the same picture object that is bound to CountryFlag.
    m_flagCommands->paste();
}

void frmCountry::readFlagFromFile()
{
    m_flagCommands->readFromFile();
}

void frmCountry::removeFlag()
{
    m_flagCommands->remove();
}
