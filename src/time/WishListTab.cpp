#include "time/WishListTab.h"

#include "app/BoundControls.h"
#include "app/ChildWindow.h"
#include "app/ErrorBox.h"
#include "app/Placed.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/RecordSave.h"
#include "time/AddingMode.h"
#include "time/CodeworkControls.h"
#include "time/PairedLists.h"
#include "time/RecordLines.h"
#include "time/TimeStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

WishListTab::WishListTab(Services &services, data::BoundDataSource &rsWishList, AddingMode &adding,
                         QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_wishRows(rsWishList)
    , m_adding(adding)
{
    setObjectName(QStringLiteral("Frame4"));
    createControls();
    bindControl(m_wishRows, m_customerBox, QStringLiteral("WishedByCustomerName"));
    // A saved new record, on either tab, lets both tabs browse again.
    connect(&m_adding, &AddingMode::changed, this, [this](bool nowAdding) {
        if (!nowAdding) {
            setButtonsEnabled(true);
        }
    });
}

QWidget *WishListTab::boxParent()
{
    for (QWidget *widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (qobject_cast<ChildWindow *>(widget)) {
            return widget;
        }
    }
    return this;
}

void WishListTab::createControls()
{
    newLabel(this, QStringLiteral("Label1(4)"), tr("ProjectName:"), twipsRect(120, 150, 1440, 345));
    m_projectBox
        = placed(new QLineEdit(this), QStringLiteral("Text3"), twipsRect(1620, 150, 3420, 345));
    m_projectBox->setMaxLength(50);

    newLabel(this, QStringLiteral("Label1(5)"), tr("Input Date:"), twipsRect(120, 570, 1440, 345));
    m_registerDateBox
        = newDateBox(this, QStringLiteral("MaskEdBox1(3)"), twipsRect(1620, 570, 1500, 345));
    m_btnUpdate
        = newUpdateButton(this, QStringLiteral("btnUpdate(1)"), twipsRect(3840, 570, 1200, 1185));

    newLabel(this, QStringLiteral("Label1(6)"), tr("Wished by Customer:"),
             twipsRect(120, 990, 2400, 345));
    m_customerBox = placed(new QComboBox(this), QStringLiteral("cmbCustomer"),
                           twipsRect(120, 1380, 3600, 345));
    m_customerBox->setEditable(true);
    // A typed name stays in the edit field; the list holds the register's customers only.
    m_customerBox->setInsertPolicy(QComboBox::NoInsert);
    m_customerBox->setProperty("sorted", true);
    connect(m_customerBox, &QComboBox::activated, this,
            [this](int index) { reportFailuresOf(this, [&] { onCustomerClick(index); }); });

    QGroupBox *done = newFrame(this, QStringLiteral("Frame5"), tr("Change Done"),
                               twipsRect(120, 1830, 4920, 780));
    auto *check
        = placed(new QToolButton(done), QStringLiteral("Check1"), twipsRect(120, 240, 480, 480));
    check->setCheckable(true);
    // The picture shows the tick only while the button is down, so that it reads as a check box.
    const QSize pictureSize(20, 20);
    QPixmap blank(pictureSize);
    blank.fill(Qt::transparent);
    QIcon picture;
    picture.addPixmap(blank, QIcon::Normal, QIcon::Off);
    picture.addPixmap(
        QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(pictureSize),
        QIcon::Normal, QIcon::On);
    check->setIcon(picture);
    check->setIconSize(pictureSize);
    m_changeDoneBox = check;
    connect(m_changeDoneBox, &QAbstractButton::toggled, this, &WishListTab::onCheck1Click);
    newLabel(done, QStringLiteral("Label1(7)"), tr("Change done Date:"),
             twipsRect(720, 300, 1800, 345));
    m_doneDateBox
        = newDateBox(done, QStringLiteral("MaskEdBox1(4)"), twipsRect(2580, 300, 1500, 345));

    m_wishBox = newNotesBox(this, QStringLiteral("Text2"), twipsRect(120, 2730, 4920, 2790));

    const RecordButtons buttons = newRecordButtons(this, 1);
    m_btnNew = buttons.newButton;
    m_btnDelete = buttons.deleteButton;
    m_btnPrint = buttons.printButton;

    const QColor lightCyan(192, 255, 255);
    newLabel(this, QStringLiteral("Label1(8)"), tr("Project"), twipsRect(5160, 30, 1800, 345));
    newLabel(this, QStringLiteral("Label1(9)"), tr("Date"), twipsRect(6990, 30, 1290, 345));
    m_wishLines = new OpenWishesModel(
        [this]() -> data::Recordset * {
            return m_wishRows.isOpen() ? &m_wishRows.recordset() : nullptr;
        },
        this);
    m_projectList = newLineList(this, QStringLiteral("List4"), twipsRect(5160, 360, 1800, 6180),
                                m_wishLines, 0);
    setListColour(m_projectList, lightCyan);
    new ListClick(m_projectList, [this](int line) { onList4Click(line); });
    m_dateList = newLineList(this, QStringLiteral("List5"), twipsRect(6990, 360, 1290, 6180),
                             m_wishLines, 1);
    setListColour(m_dateList, lightCyan);

    // Tab walks the fields of a wish from the top down, then the buttons and the lists.
    setTabChain({ m_projectBox, m_registerDateBox, m_customerBox, m_changeDoneBox, m_doneDateBox,
                  m_wishBox, m_btnUpdate, m_btnNew, m_btnDelete, m_btnPrint, m_projectList,
                  m_dateList });
}

void WishListTab::setProjectText(const QString &projectID)
{
    m_projectBox->setText(projectID);
}

void WishListTab::fillCustomerList()
{
    if (!m_store) {
        return;
    }
    m_customerBookmarks.FillList(m_customerBox, m_store->customers(),
                                 RecordList::column(QStringLiteral("CustomerName")));
}

void WishListTab::fillWishList()
{
    if (m_adding.isOn()) {
        return;
    }
    clearWishFields();
    m_wishShown = false;
    std::vector<int> open;
    skip([&] { open = TimeStore::openWishRows(m_wishRows.recordset()); });
    m_wishLines->showRows(std::move(open));
}

void WishListTab::showWish()
{
    clearWishFields();
    data::Recordset &wish = m_wishRows.recordset();
    skip([&] { m_projectBox->setText(wish.value(QStringLiteral("ProjectID")).toString()); });
    skip([&] {
        m_registerDateBox->setText(data::shownDay(wish.value(QStringLiteral("RegisterDate"))));
    });
    skip([&] { m_wishBox->setPlainText(wish.value(QStringLiteral("ChangeWish")).toString()); });
    m_wishShown = true;
}

void WishListTab::clearWishFields()
{
    m_registerDateBox->clear();
    m_doneDateBox->clear();
    // A wish saved without a typed text stores this blank.
    m_wishBox->setPlainText(QStringLiteral(" "));
    m_projectBox->setText(QStringLiteral(" "));
    // Unticking runs the untick step, which also disables the done-date box.
    m_changeDoneBox->setChecked(false);
}

void WishListTab::onList4Click(int line)
{
    setCurrentLine(m_dateList, line);
    if (m_adding.isOn()) {
        return;
    }
    skip([&] {
        m_wishRows.recordset().moveToRow(m_wishLines->recordRow(line));
        showWish();
    });
}

void WishListTab::onCustomerClick(int index)
{
    if (!m_store) {
        return;
    }
    data::Recordset &customers = m_store->customers();
    // Without the chosen customer's row its AutoLine is unknown, and nothing is stored.
    if (!skip([&] { m_customerBookmarks.select(customers, m_customerBox, index); })) {
        return;
    }
    if (m_adding.isOn()) {
        // Stored with the new wish at its Update, together with the customer's counter.
        m_newWishCustomer = NewWishCustomer { m_customerBox->currentText(),
                                              customers.value(QStringLiteral("AutoLine")) };
        return;
    }
    if (!m_wishShown) {
        return;
    }
    skip([&] {
        data::RecordSave save(m_wishRows.recordset(), data::RecordSave::Start::Edit);
        save.setValue(QStringLiteral("WishedByCustomerName"), m_customerBox->currentText());
        save.setValue(QStringLiteral("WishedByCustomerCounter"),
                      customers.value(QStringLiteral("AutoLine")).toLongLong());
        save.commit();
        m_services.showStatus(tr("The wish's customer was saved."));
    });
}

void WishListTab::onCheck1Click(bool ticked)
{
    if (ticked) {
        m_doneDateBox->setEnabled(true);
        m_doneDateBox->setFocus();
    } else {
        m_doneDateBox->clear();
        m_doneDateBox->setEnabled(false);
    }
}

void WishListTab::newWish(const QString &chosenProject)
{
    if (m_adding.isOn()) {
        return;
    }
    setButtonsEnabled(false);
    clearWishFields();
    // The new wish starts without a customer. The wish shown so far is left first, so that
    // what is chosen or typed in the combo from now on can never be written into it.
    skip([this] { leaveShownWish(); });
    m_wishShown = false;
    m_newWishCustomer.reset();
    m_adding.begin();
    m_projectBox->setText(chosenProject);
    m_registerDateBox->setFocus();
}

void WishListTab::updateWish()
{
    const QString failure = attempt([this] { saveWish(); });
    if (!failure.isEmpty()) {
        showFailure(m_services, boxParent(), tr("Record Update"), failure);
    }
}

void WishListTab::saveWish()
{
    data::Recordset &wishes = m_wishRows.recordset();
    const bool adding = m_adding.isOn();
    const QString customer = m_customerBox->currentText();
    if (adding) {
        // The combo's name belongs to the new wish: it must not be written back into any
        // other wish as the new row begins, which blanks the combo.
        m_wishRows.showCurrent();
    } else if (!m_wishShown) {
        throw data::EngineError(tr("No current record."));
    }
    try {
        data::RecordSave save(
            wishes, adding ? data::RecordSave::Start::AddNew : data::RecordSave::Start::Edit);
        if (adding) {
            // The combo is saved with the new row; the counter only when the name is the
            // customer chosen from the list, not one typed.
            m_customerBox->setEditText(customer);
            if (m_newWishCustomer && m_newWishCustomer->name == customer) {
                save.setValue(QStringLiteral("WishedByCustomerCounter"),
                              m_newWishCustomer->autoLine.toLongLong());
            }
        }
        save.setValue(QStringLiteral("ProjectID"), m_projectBox->text());
        save.setValue(QStringLiteral("RegisterDate"),
                      data::dateFromMaskedText(maskedText(m_registerDateBox)));
        save.setValue(QStringLiteral("ChangeWish"), m_wishBox->toPlainText());
        if (m_changeDoneBox->isChecked()) {
            save.setValue(QStringLiteral("ChangeDone"), true);
            // A done date that is not a date is left out; Change Done is stored all the same.
            const QDate done = data::dateFromShownText(maskedText(m_doneDateBox));
            if (done.isValid()) {
                save.setValue(QStringLiteral("ChangeDoneDate"), done);
            }
        }
        save.commit();
    } catch (...) {
        // A refused new wish keeps its customer in the combo for the next try.
        if (adding) {
            m_customerBox->setEditText(customer);
        }
        throw;
    }
    m_newWishCustomer.reset();
    m_adding.end();
    m_services.showStatus(tr("The wish was saved."));
    skip([&] { wishes.setBookmark(wishes.LastModified()); });
    fillWishList();
}

void WishListTab::leaveShownWish()
{
    data::Recordset &wishes = m_wishRows.recordset();
    if (wishes.hasCurrentRecord()) {
        wishes.MoveLast();
        wishes.MoveNext();
    }
}

void WishListTab::cancelNewWish()
{
    clearWishFields();
    m_newWishCustomer.reset();
    // No wish is current since New, so the combo goes blank.
    m_wishRows.showCurrent();
}

void WishListTab::deleteWish()
{
    if (m_adding.isOn() || !m_wishShown) {
        return;
    }
    if (skip([this] { m_wishRows.recordset().Delete(); })) {
        m_services.showStatus(tr("The wish was deleted."));
        fillWishList();
    }
}

void WishListTab::setButtonsEnabled(bool enabled)
{
    m_btnNew->setEnabled(enabled);
    m_btnDelete->setEnabled(enabled);
    m_btnPrint->setEnabled(enabled);
}

void WishListTab::keepDatesBesideWishes()
{
    keepTopLineAlike(m_projectList, m_dateList);
}
