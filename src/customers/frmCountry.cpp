#include "customers/frmCountry.h"

#include "app/BoundControls.h"
#include "app/EditablePicture.h"
#include "app/ErrorBox.h"
#include "app/ExtraFieldBox.h"
#include "app/FormRows.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/PictureCommands.h"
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

const QString programTitle = QStringLiteral("Codework");

ChildWindow::Settings countrySettings()
{
    return ChildWindow::Settings::form(QStringLiteral("frmCountry"), QStringLiteral("Countries"),
                                       twipsSize(7800, 5670))
        .inCorner()
        .withGradient();
}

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

frmCountry::~frmCountry() = default;

bool frmCountry::NewRecordPending() const
{
    return m_countries->NewRecordPending();
}

void frmCountry::createControls()
{
    m_List1 = new QListWidget(this);
    m_List1->setObjectName(QStringLiteral("List1"));
    m_List1->setGeometry(twipsRect(120, 120, 2400, 5430));
    m_List1->setUniformItemSizes(true);

    QWidget *fields
        = newCaptionedFrame(this, QStringLiteral("Frame1"), QString(), 2640, 120, 5040, 2610);
    // A fixed-size window is never scaled up, so its rows get room between them here.
    FormRows rows(fields, { .top = 240, .pitch = 390 });
    m_Text2 = newBox(QStringLiteral("Text2"));
    m_Text3 = newBox(QStringLiteral("Text3"));
    m_Text4 = newBox(QStringLiteral("Text4"));
    m_Text4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_Text5 = newBox(QStringLiteral("Text5"));
    m_Text6 = newBox(QStringLiteral("Text6"));
    rows.add(QStringLiteral("Label1(0)"), QStringLiteral("Country Name:"), m_Text2, 2880);
    rows.add(QStringLiteral("Label1(1)"), QStringLiteral("Currency:"), m_Text3, 1200);
    rows.add(QStringLiteral("Label1(2)"), QStringLiteral("Exchange Rate:"), m_Text4, 1200);
    rows.add(QStringLiteral("Label1(3)"), QStringLiteral("Country Short:"), m_Text5, 1200);
    rows.add(QStringLiteral("Label1(4)"), QStringLiteral("Telephone Prefix:"), m_Text6, 1200);
    m_isoCode = newBox(QStringLiteral("txtIsoCode"));
    m_isoCode->setMaxLength(2);
    m_isoCode->setToolTip(QStringLiteral("The country's two-letter ISO 3166 code (DK, DE, NO), "
                                         "which electronic invoices give for an address"));
    rows.add(QStringLiteral("lblIsoCode"), QStringLiteral("ISO Code:"), m_isoCode, 600);

    QWidget *flagFrame = newCaptionedFrame(this, QStringLiteral("Frame2"), QStringLiteral("Flag"),
                                           2640, 2850, 5040, 1920);
    m_Picture1 = new QLabel(flagFrame);
    m_Picture1->setObjectName(QStringLiteral("Picture1"));
    m_Picture1->setGeometry(twipsRect(120, 300, 2880, 1500));
    m_Picture1->setAlignment(Qt::AlignCenter); // the picture fills its frame in proportion
    m_Picture1->setFrameShape(QFrame::Panel);
    m_Picture1->setFrameShadow(QFrame::Sunken);
    m_btnPaste = newPictureButton(flagFrame, QStringLiteral("btnPaste"), ButtonPicture::Paste,
                                  QString(), 3240, 300, 540, 480);
    m_btnPaste->setToolTip(QStringLiteral("Copy picture from clipboard"));
    m_btnOpen = newPictureButton(flagFrame, QStringLiteral("btnOpen"), ButtonPicture::Open,
                                 QString(), 3840, 300, 540, 480);
    m_btnOpen->setToolTip(QStringLiteral("Read picture from disk"));
    m_btnDeletePicture = newPictureButton(flagFrame, QStringLiteral("btnDeletePicture"),
                                          ButtonPicture::Remove, QString(), 4440, 300, 540, 480);
    m_btnDeletePicture->setToolTip(QStringLiteral("Delete picture"));
    connect(m_btnPaste, &QAbstractButton::clicked, this, &frmCountry::onBtnPasteClick);
    connect(m_btnOpen, &QAbstractButton::clicked, this, &frmCountry::onBtnOpenClick);
    connect(m_btnDeletePicture, &QAbstractButton::clicked, this,
            &frmCountry::onBtnDeletePictureClick);

    m_bNew = newPictureButton(this, QStringLiteral("bNew"), ButtonPicture::New,
                              QStringLiteral("New"), 5160, 4890, 1200, 660);
    m_bNew->setToolTip(QStringLiteral("New Country Allowance"));
    m_bDelete = newPictureButton(this, QStringLiteral("bDelete"), ButtonPicture::Delete,
                                 QStringLiteral("Delete"), 6480, 4890, 1200, 660);
    m_bDelete->setToolTip(QStringLiteral("Delete this Country Allowance"));
    connect(m_bDelete, &QAbstractButton::clicked, this, &frmCountry::onBDeleteClick);

    bindControl(m_rsCountry, m_Text2, QStringLiteral("Country"));
    bindControl(m_rsCountry, m_Text3, QStringLiteral("Currency"));
    bindControl(m_rsCountry, m_Text4, QStringLiteral("ExchangeRate"));
    bindControl(m_rsCountry, m_Text5, QStringLiteral("CountryFix"));
    bindControl(m_rsCountry, m_Text6, QStringLiteral("CountryPrefix"));
    ExtraFieldBoxes(m_rsCountry, QStringLiteral("Country"), data::extra::country)
        .add(m_isoCode, QStringLiteral("IsoCode"));
    auto flag = std::make_unique<EditablePicture>(m_Picture1);
    m_flagCommands = std::make_unique<PictureCommands>(
        services(), this, flag.get(),
        PictureCommands::Texts { QStringLiteral("Flag"),
                                 QStringLiteral("The flag stays as it was."),
                                 QStringLiteral("Load Picture from disk"), pictureFileFilter() });
    m_rsCountry.bind(std::move(flag), QStringLiteral("CountryFlag"));

    m_newCountry = new NewRecordOnLeavingKey(m_Text2, this);
    m_countries = std::make_unique<ListedRecords>(m_List1, m_rsCountry, QStringLiteral("Country"),
                                                  m_newCountry);
    connect(m_bNew, &QAbstractButton::clicked, this, [this] { m_countries->startNew(); });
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
    m_countries->onRefused = [this](const QString &description) {
        showFailure(services(), this, QStringLiteral("Countries"), description);
    };
}

// --- Load, activation, unload --------------------------------------------------------------

void frmCountry::loadData()
{
    m_rsCountry.setDatabaseName(databaseFile());
    m_rsCountry.setRecordSource(QStringLiteral("Country"));
    // Opened at load, so a file or table that cannot be opened is reported under the window's
    // title before anything is shown.
    m_rsCountry.Refresh();
}

void frmCountry::activate()
{
    if (NewRecordPending()) {
        return;
    }
    skip([this] { m_rsCountry.Refresh(); });
    m_countries->FillList();
    m_countries->showFirst();
}

void frmCountry::unloadData()
{
    skip([this] { m_rsCountry.Close(); });
}

// --- New and Delete ------------------------------------------------------------------------

void frmCountry::saveNewCountry()
{
    // The name goes in as typed, blanks included, with the other boxes.
    m_rsCountry.recordset().Update();
}

void frmCountry::afterNewCountrySaved()
{
    m_countries->showSaved(m_rsCountry.recordset().LastModified());
    m_Text3->setFocus();
}

bool frmCountry::reportRefusedCountry(const QString &description)
{
    showFailure(services(), this, QStringLiteral("New Record"), description,
                QMessageBox::Information);
    // The refused row is given up; the country shown before New shows again.
    m_countries->cancelNew();
    return false;
}

void frmCountry::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && NewRecordPending()) {
        m_countries->cancelNew();
        m_List1->setFocus();
        event->accept();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void frmCountry::onBDeleteClick()
{
    if (NewRecordPending()) {
        return;
    }
    services().beep();
    const QMessageBox::StandardButton answer
        = services().question(this, QStringLiteral("Delete Record"),
                              QStringLiteral("Do you really want to delete this Country ?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        return;
    }
    const QString failure = attempt([this] {
        data::deleteWithExtraFields(m_rsCountry.recordset(), data::extra::country,
                                    QStringLiteral("Country"));
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, QStringLiteral("Delete Country"), failure);
        return;
    }
    services().beep();
    services().messageBox(this, programTitle, QStringLiteral("Country is deleted !!"),
                          QMessageBox::NoIcon, QMessageBox::Ok);
    // The deleted country leaves the list at once, so no entry points at a missing row.
    m_countries->FillList();
    m_countries->showFirst();
}

// --- The flag ------------------------------------------------------------------------------

void frmCountry::onBtnPasteClick()
{
    m_flagCommands->paste();
}

void frmCountry::onBtnOpenClick()
{
    m_flagCommands->readFromFile();
}

void frmCountry::onBtnDeletePictureClick()
{
    m_flagCommands->remove();
}
