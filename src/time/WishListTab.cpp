#include "time/WishListTab.h"

#include "time/AddingMode.h"
#include "app/BoundControls.h"
#include "app/ChildWindow.h"
#include "app/ErrorBox.h"
#include "app/RecordWalk.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/RecordSave.h"
#include "time/CodeworkControls.h"
#include "time/PairedLists.h"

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
    , m_rsWishList(rsWishList)
    , m_adding(adding)
{
    setObjectName(QStringLiteral("Frame4"));
    createControls();
    bindControl(m_rsWishList, m_cmbCustomer, QStringLiteral("WishedByCustomerName"));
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
    newLabel(this, QStringLiteral("Label1(4)"), QStringLiteral("ProjectName:"),
             twipsRect(120, 150, 1440, 345));
    m_Text3 = new QLineEdit(this);
    m_Text3->setObjectName(QStringLiteral("Text3"));
    m_Text3->setGeometry(twipsRect(1620, 150, 3420, 345));
    m_Text3->setMaxLength(50);

    newLabel(this, QStringLiteral("Label1(5)"), QStringLiteral("Input Date:"),
             twipsRect(120, 570, 1440, 345));
    m_registerDateBox
        = newDateBox(this, QStringLiteral("MaskEdBox1(3)"), twipsRect(1620, 570, 1500, 345));
    m_btnUpdate
        = newUpdateButton(this, QStringLiteral("btnUpdate(1)"), twipsRect(3840, 570, 1200, 1185));

    newLabel(this, QStringLiteral("Label1(6)"), QStringLiteral("Wished by Customer:"),
             twipsRect(120, 990, 2400, 345));
    m_cmbCustomer = new QComboBox(this);
    m_cmbCustomer->setObjectName(QStringLiteral("cmbCustomer"));
    m_cmbCustomer->setGeometry(twipsRect(120, 1380, 3600, 345));
    m_cmbCustomer->setEditable(true);
    // A typed name stays in the edit field; the list holds the register's customers only.
    m_cmbCustomer->setInsertPolicy(QComboBox::NoInsert);
    m_cmbCustomer->setProperty("sorted", true);
    connect(m_cmbCustomer, &QComboBox::activated, this,
            [this](int index) { reportFailuresOf(this, [&] { onCustomerClick(index); }); });

    QGroupBox *done = newFrame(this, QStringLiteral("Frame5"), QStringLiteral("Change Done"),
                               twipsRect(120, 1830, 4920, 780));
    auto *check = new QToolButton(done);
    check->setObjectName(QStringLiteral("Check1"));
    check->setGeometry(twipsRect(120, 240, 480, 480));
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
    m_Check1 = check;
    connect(m_Check1, &QAbstractButton::toggled, this, &WishListTab::onCheck1Click);
    newLabel(done, QStringLiteral("Label1(7)"), QStringLiteral("Change done Date:"),
             twipsRect(720, 300, 1800, 345));
    m_doneDateBox
        = newDateBox(done, QStringLiteral("MaskEdBox1(4)"), twipsRect(2580, 300, 1500, 345));

    m_Text2 = newNotesBox(this, QStringLiteral("Text2"), twipsRect(120, 2730, 4920, 2790));

    const RecordButtons buttons = newRecordButtons(this, 1);
    m_btnNew = buttons.newButton;
    m_btnDelete = buttons.deleteButton;
    m_btnPrint = buttons.printButton;

    const QColor lightCyan(192, 255, 255);
    newLabel(this, QStringLiteral("Label1(8)"), QStringLiteral("Project"),
             twipsRect(5160, 30, 1800, 345));
    newLabel(this, QStringLiteral("Label1(9)"), QStringLiteral("Date"),
             twipsRect(6990, 30, 1290, 345));
    m_List4 = newList(this, QStringLiteral("List4"), twipsRect(5160, 360, 1800, 6180));
    setListColour(m_List4, lightCyan);
    new ListClick(m_List4, [this](QListWidgetItem *item) { onList4Click(item); });
    m_List5 = newList(this, QStringLiteral("List5"), twipsRect(6990, 360, 1290, 6180));
    setListColour(m_List5, lightCyan);

    // Tab walks the fields of a wish from the top down, then the buttons and the lists.
    setTabChain({ m_Text3, m_registerDateBox, m_cmbCustomer, m_Check1, m_doneDateBox, m_Text2,
                  m_btnUpdate, m_btnNew, m_btnDelete, m_btnPrint, m_List4, m_List5 });
}

void WishListTab::setProjectText(const QString &projectID)
{
    m_Text3->setText(projectID);
}

void WishListTab::FillCustomerList()
{
    if (!m_customers) {
        return;
    }
    m_customerList.FillList(m_cmbCustomer, *m_customers,
                            RecordList::column(QStringLiteral("CustomerName")));
}

void WishListTab::FillWishList()
{
    if (m_adding.isOn()) {
        return;
    }
    m_List4->clear();
    m_List5->clear();
    ClearWishFields();
    m_wishShown = false;
    skip([this] {
        data::Recordset &wishes = m_rsWishList.recordset();
        QVector<data::Bookmark> &bookmarks = m_wishList.RecordBookmarks;
        bookmarks = QVector<data::Bookmark>(wishes.RecordCount() + 1, data::NoBookmark);
        const int changeDone = wishes.fieldPosition(QStringLiteral("ChangeDone"));
        const int projectId = wishes.fieldPosition(QStringLiteral("ProjectID"));
        const int registerDate = wishes.fieldPosition(QStringLiteral("RegisterDate"));
        QStringList projects;
        QStringList dates;
        forEachRecord(wishes, [&](const RecordRow &row) {
            // A wish marked done is no longer listed.
            if (row.value(changeDone).toBool()) {
                return;
            }
            const QString project = row.value(projectId).toString();
            const QVariant registered = row.value(registerDate);
            const bool isDate = registered.metaType().id() == QMetaType::QDateTime;
            const data::Bookmark bookmark = row.bookmark();
            const qsizetype slot = projects.size();
            projects.append(project);
            dates.append(isDate ? data::shownDay(registered) : QStringLiteral("0"));
            if (slot >= bookmarks.size()) {
                bookmarks.resize(slot + 1);
            }
            bookmarks[slot] = bookmark;
        });
        // All lines go in at once, with the lists not repainting in between.
        m_List4->setUpdatesEnabled(false);
        m_List5->setUpdatesEnabled(false);
        m_List4->addItems(projects);
        for (int slot = 0; slot < m_List4->count(); ++slot) {
            m_List4->item(slot)->setData(RecordSlotRole, slot);
        }
        m_List5->addItems(dates);
    });
    m_List4->setUpdatesEnabled(true);
    m_List5->setUpdatesEnabled(true);
}

void WishListTab::ShowWish()
{
    ClearWishFields();
    data::Recordset &wish = m_rsWishList.recordset();
    skip([&] { m_Text3->setText(wish.value(QStringLiteral("ProjectID")).toString()); });
    skip([&] {
        m_registerDateBox->setText(data::shownDay(wish.value(QStringLiteral("RegisterDate"))));
    });
    skip([&] { m_Text2->setPlainText(wish.value(QStringLiteral("ChangeWish")).toString()); });
    m_wishShown = true;
}

void WishListTab::ClearWishFields()
{
    m_registerDateBox->clear();
    m_doneDateBox->clear();
    // A wish saved without a typed text stores this blank.
    m_Text2->setPlainText(QStringLiteral(" "));
    m_Text3->setText(QStringLiteral(" "));
    // Unticking runs the untick step, which also disables the done-date box.
    m_Check1->setChecked(false);
}

void WishListTab::onList4Click(QListWidgetItem *item)
{
    m_List5->setCurrentRow(m_List4->row(item));
    if (m_adding.isOn()) {
        return;
    }
    skip([&] {
        m_wishList.select(m_rsWishList.recordset(), item);
        ShowWish();
    });
}

void WishListTab::onCustomerClick(int index)
{
    if (!m_customers) {
        return;
    }
    // Without the chosen customer's row its AutoLine is unknown, and nothing is stored.
    if (!skip([&] { m_customerList.select(*m_customers, m_cmbCustomer, index); })) {
        return;
    }
    if (m_adding.isOn()) {
        // Stored with the new wish at its Update, together with the customer's counter.
        m_newWishCustomer = NewWishCustomer { m_cmbCustomer->currentText(),
                                              m_customers->value(QStringLiteral("AutoLine")) };
        return;
    }
    if (!m_wishShown) {
        return;
    }
    skip([this] {
        data::RecordSave save(m_rsWishList.recordset(), data::RecordSave::Start::Edit);
        save.setValue(QStringLiteral("WishedByCustomerName"), m_cmbCustomer->currentText());
        save.setValue(QStringLiteral("WishedByCustomerCounter"),
                      m_customers->value(QStringLiteral("AutoLine")).toLongLong());
        save.commit();
        m_services.showStatus(QStringLiteral("The wish's customer was saved."));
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

void WishListTab::New(const QString &chosenProject)
{
    if (m_adding.isOn()) {
        return;
    }
    setButtonsEnabled(false);
    ClearWishFields();
    // The new wish starts without a customer. The wish shown so far is left first, so that
    // what is chosen or typed in the combo from now on can never be written into it.
    skip([this] { leaveShownWish(); });
    m_wishShown = false;
    m_newWishCustomer.reset();
    m_adding.begin();
    m_Text3->setText(chosenProject);
    m_registerDateBox->setFocus();
}

void WishListTab::Update()
{
    const QString failure = attempt([this] { saveWish(); });
    if (!failure.isEmpty()) {
        showFailure(m_services, boxParent(), QStringLiteral("Record Update"), failure);
    }
}

void WishListTab::saveWish()
{
    data::Recordset &wishes = m_rsWishList.recordset();
    const bool adding = m_adding.isOn();
    const QString customer = m_cmbCustomer->currentText();
    if (adding) {
        // The combo's name belongs to the new wish: it must not be written back into any
        // other wish as the new row begins, which blanks the combo.
        m_rsWishList.showCurrent();
    } else if (!m_wishShown) {
        throw data::EngineError(QStringLiteral("No current record."));
    }
    try {
        data::RecordSave save(
            wishes, adding ? data::RecordSave::Start::AddNew : data::RecordSave::Start::Edit);
        if (adding) {
            // The combo is saved with the new row; the counter only when the name is the
            // customer chosen from the list, not one typed.
            m_cmbCustomer->setEditText(customer);
            if (m_newWishCustomer && m_newWishCustomer->name == customer) {
                save.setValue(QStringLiteral("WishedByCustomerCounter"),
                              m_newWishCustomer->autoLine.toLongLong());
            }
        }
        save.setValue(QStringLiteral("ProjectID"), m_Text3->text());
        save.setValue(QStringLiteral("RegisterDate"),
                      data::dateFromMaskedText(maskedText(m_registerDateBox)));
        save.setValue(QStringLiteral("ChangeWish"), m_Text2->toPlainText());
        if (m_Check1->isChecked()) {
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
            m_cmbCustomer->setEditText(customer);
        }
        throw;
    }
    m_newWishCustomer.reset();
    m_adding.end();
    m_services.showStatus(QStringLiteral("The wish was saved."));
    skip([&] { wishes.setBookmark(wishes.LastModified()); });
    FillWishList();
}

void WishListTab::leaveShownWish()
{
    data::Recordset &wishes = m_rsWishList.recordset();
    if (wishes.hasCurrentRecord()) {
        wishes.MoveLast();
        wishes.MoveNext();
    }
}

void WishListTab::CancelNew()
{
    ClearWishFields();
    m_newWishCustomer.reset();
    // No wish is current since New, so the combo goes blank.
    m_rsWishList.showCurrent();
}

void WishListTab::Delete()
{
    if (m_adding.isOn() || !m_wishShown) {
        return;
    }
    if (skip([this] { m_rsWishList.recordset().Delete(); })) {
        m_services.showStatus(QStringLiteral("The wish was deleted."));
        FillWishList();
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
    keepTopLineAlike(m_List4, m_List5);
}
