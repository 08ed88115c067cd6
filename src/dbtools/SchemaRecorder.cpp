/*
 * Lets the user plan a table or new fields and records each step in a text file. There are two
 * ways in. "New Recordset" asks for a table name, collects the fields in m_targetTable and stores
 * the table as a whole at "Finished Recordset" or at closing. "New Field" without an open update
 * file works on the table chosen outside and appends each field at once. Both share one name box
 * and one write button; m_nameEntryMode decides what a write means, m_newTablePending where a
 * field goes. Buttons are switched on and off to keep the steps in order.
 */
#include "dbtools/SchemaRecorder.h"

#include "app/ErrorBox.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "data/EngineError.h"
#include "data/TableCatalogue.h"
#include "dbtools/DbToolsWidgets.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Whether the field is created with the number in the size box or with size 0. This is separate
// from Choice: Byte and Currency read the box although choosing them disables it, so they get the
// "0" that New Field put there unless the box was changed since.
enum class SizeRule { None, FromBox };
// What choosing a type does to the size and decimals boxes. Text also fills in a size.
enum class Choice { DisableSizeAndDecimals, DisableSize, FocusSize, Text };

struct FieldTypeRow
{
    const char *text;
    data::FieldType type;
    SizeRule size;
    Choice choice;
};

// The one list of types: activate() fills the combo box from it in this order, and typeRowOf()
// finds the row again by its text, so a new type needs only a row here.
const FieldTypeRow fieldTypes[] = {
    { "Boolean", data::FieldType::Boolean, SizeRule::None, Choice::DisableSizeAndDecimals },
    { "Byte", data::FieldType::Byte, SizeRule::FromBox, Choice::DisableSize },
    { "Integer", data::FieldType::Integer, SizeRule::FromBox, Choice::FocusSize },
    { "Long", data::FieldType::Long, SizeRule::FromBox, Choice::FocusSize },
    { "Currency", data::FieldType::Currency, SizeRule::FromBox, Choice::DisableSizeAndDecimals },
    { "Single", data::FieldType::Single, SizeRule::FromBox, Choice::FocusSize },
    { "Double", data::FieldType::Double, SizeRule::FromBox, Choice::FocusSize },
    { "Date", data::FieldType::Date, SizeRule::None, Choice::DisableSizeAndDecimals },
    { "Text", data::FieldType::Text, SizeRule::FromBox, Choice::Text },
    { "LongBinary", data::FieldType::LongBinary, SizeRule::None, Choice::DisableSizeAndDecimals },
    { "Memo", data::FieldType::Memo, SizeRule::None, Choice::DisableSizeAndDecimals },
    { "GUID", data::FieldType::Guid, SizeRule::None, Choice::DisableSizeAndDecimals },
};

// The match is exact, including case and blanks: "Text" is found, "text" is not. The combo box can
// be typed into, so callers must expect null.
const FieldTypeRow *typeRowOf(const QString &text)
{
    for (const FieldTypeRow &row : fieldTypes) {
        if (text == QLatin1String(row.text)) {
            return &row;
        }
    }
    return nullptr;
}

// The items of a line: each in double quotes, as typed.
QString quoted(const QString &item)
{
    return u'"' + item + u'"';
}

} // namespace

SchemaRecorder::SchemaRecorder(Services &services, std::function<RecorderTarget()> target,
                               QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_target(std::move(target))
{
    createControls();
}

void SchemaRecorder::createControls()
{
    auto *added = placed(new QGroupBox(tr("Fields added"), this), QStringLiteral("Frame5"),
                         twipsRect(0, 0, 6360, 3600));
    const char *headings[]
        = { QT_TR_NOOP("Pos."), QT_TR_NOOP("Field Name"), QT_TR_NOOP("Type"), QT_TR_NOOP("Size") };
    // Each column starts where the one before it ends: 120 + 600 = 720, 720 + 2880 = 3600, 3600 +
    // 1440 = 5040. Change a width and the later lefts must follow.
    const int lefts[] = { 120, 720, 3600, 5040 };
    const int widths[] = { 600, 2880, 1440, 1200 };
    for (int i = 0; i < 4; ++i) {
        placed(new QLabel(tr(headings[i]), added), QStringLiteral("Label10(%1)").arg(i),
               twipsRect(lefts[i], 300, widths[i], 240));
        m_List2[i] = placed(new QListWidget(added), QStringLiteral("List2(%1)").arg(i),
                            twipsRect(lefts[i], 540, widths[i], 2940));
    }
    const char *captions[] = { QT_TR_NOOP("Field Name:"), QT_TR_NOOP("Field Type:"),
                               QT_TR_NOOP("Field Size:"), QT_TR_NOOP("Number of decimals:") };
    // The captions stand 480 apart from 3780 on, so at 3780, 4260, 4740 and 5220: the same tops as
    // the four entry boxes below.
    for (int i = 0; i < 4; ++i) {
        m_Label9[i] = placed(new QLabel(tr(captions[i]), this), QStringLiteral("Label9(%1)").arg(i),
                             twipsRect(0, 3780 + i * 480, 2280, 345));
        m_Label9[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_Text1[0]
        = placed(new QLineEdit(this), QStringLiteral("Text1(0)"), twipsRect(2400, 3780, 3960, 345));
    m_cmbFieldType = placed(new QComboBox(this), QStringLiteral("cmbFieldType"),
                            twipsRect(2400, 4260, 2400, 345));
    m_cmbFieldType->setEditable(true);
    // Typed text stays in the edit line and is not added to the list of types.
    m_cmbFieldType->setInsertPolicy(QComboBox::NoInsert);
    // activated comes from a choice by the user, not from setCurrentIndex(), so the resets in
    // activate() and onBtnNewFieldClick() do not run the handler.
    connect(m_cmbFieldType, &QComboBox::activated, this, &SchemaRecorder::onCmbFieldTypeClick);
    m_Text1[1]
        = placed(new QLineEdit(this), QStringLiteral("Text1(1)"), twipsRect(2400, 4740, 1200, 345));
    m_Text1[2]
        = placed(new QLineEdit(this), QStringLiteral("Text1(2)"), twipsRect(2400, 5220, 1200, 345));

    // A row holds pointers to members: which field receives the button and which method its click
    // calls. The loop below can then make all the buttons the same way. The last value is the
    // state at the start, where only the two "New" buttons can be pressed.
    struct Button
    {
        const char *caption;
        const char *name;
        QPushButton *SchemaRecorder::*member;
        void (SchemaRecorder::*handler)();
        bool enabled;
    };
    static const Button buttons[] = {
        { QT_TR_NOOP("&Finished Recordset"), "btnEndRecordset", &SchemaRecorder::m_btnEndRecordset,
          &SchemaRecorder::onBtnEndRecordsetClick, false },
        { QT_TR_NOOP("&Write Changes To File"), "btnWriteChangesToFile",
          &SchemaRecorder::m_btnWriteChangesToFile, &SchemaRecorder::onBtnWriteChangesToFileClick,
          false },
        { QT_TR_NOOP("New &Recordset"), "btnNewRecordset", &SchemaRecorder::m_btnNewRecordset,
          &SchemaRecorder::onBtnNewRecordsetClick, true },
        { QT_TR_NOOP("&New Field"), "btnNewField", &SchemaRecorder::m_btnNewField,
          &SchemaRecorder::onBtnNewFieldClick, true },
    };
    int left = 0;
    for (const Button &button : buttons) {
        QPushButton *made
            = placed(new QPushButton(tr(button.caption), this), QString::fromLatin1(button.name),
                     twipsRect(left, 5880, 1530, 480));
        made->setEnabled(button.enabled);
        connect(made, &QPushButton::clicked, this, button.handler);
        this->*button.member = made;
        // 1530 wide plus a gap of 80. The fourth button starts at 4830 and ends at 6360, the right
        // edge of the group box above.
        left += 1610;
    }
}

void SchemaRecorder::activate()
{
    // Cleared first, since this runs at each activation and the types would otherwise be listed
    // twice.
    m_cmbFieldType->clear();
    for (const FieldTypeRow &row : fieldTypes) {
        m_cmbFieldType->addItem(QString::fromLatin1(row.text));
    }
    // Adding the first item to an empty combo box selects it; this takes the choice back so that
    // no type is preset.
    m_cmbFieldType->setCurrentIndex(-1);
    m_updateFileNumber = 0;
}

QString SchemaRecorder::updateFilePath() const
{
    // Beside the file it records: the working folder of an installed program is no place the
    // user looks, and often one that cannot be written.
    const QString database = m_targetFile.isEmpty()
        ? QDir::fromNativeSeparators(m_target().databasePath)
        : m_targetFile;
    // Before a file is opened the counter is 0, and max() gives the name the first one will get: 0
    // and 1 both mean "DatabaseUpdate1.txt", 2 means "DatabaseUpdate2.txt".
    return QFileInfo(database).absoluteDir().filePath(
        QStringLiteral("DatabaseUpdate%1.txt").arg(std::max(1, m_updateFileNumber)));
}

// Answers for the file noted when the update file was opened, not for the one chosen now.
bool SchemaRecorder::isAccess() const
{
    return m_targetIsAccess;
}

void SchemaRecorder::setFieldEntriesEnabled(bool enabled)
{
    // Starts at 1: label 0 and text box 0 serve for the table name as well and stay usable.
    for (int i = 1; i < 4; ++i) {
        m_Label9[i]->setEnabled(enabled);
    }
    m_cmbFieldType->setEnabled(enabled);
    m_Text1[1]->setEnabled(enabled);
    m_Text1[2]->setEnabled(enabled);
}

// Starts the next update file and fixes the database that the following changes belong to. The
// catalogue is used without a check, so callers must have made sure that it is not null.
void SchemaRecorder::openUpdateFile(const QString &tableName, const QString &kind)
{
    const RecorderTarget target = m_target();
    // The counter and m_targetFile are set before updateFilePath() is called, because it builds
    // the name from both.
    ++m_updateFileNumber;
    m_targetFile = QDir::fromNativeSeparators(target.databasePath);
    m_targetIsAccess = target.catalogue->kind() == data::TableCatalogue::Kind::Access;
    const QString path = QDir::toNativeSeparators(updateFilePath());
    m_updateFile.setFileName(updateFilePath());
    if (!m_updateFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error(tr("The update file '%1' cannot be written: %2")
                                     .arg(path, m_updateFile.errorString())
                                     .toStdString());
    }
    // The head line names file, table and kind, for example "orders.mdb","Customers","Append".
    // Field lines follow it.
    writeLine(QFileInfo(m_targetFile).fileName(), tableName, kind);
    // Set only after the head line is written: if that throws on the first file, the flag stays
    // false and New Field tries to open a file again.
    m_updateFileOpen = true;
    m_services.showStatus(tr("The changes are recorded in %1.").arg(path));
}

void SchemaRecorder::writeLine(const QString &first, const QString &second, const QString &third)
{
    const QString line
        = quoted(first) + u',' + quoted(second) + u',' + quoted(third) + QStringLiteral("\r\n");
    // write() may only fill the buffer, so a full disk can show up as late as flush(); both are
    // checked. Flushing per line also means that a recorded line does not wait for close().
    if (m_updateFile.write(line.toLocal8Bit()) < 0 || !m_updateFile.flush()) {
        throw std::runtime_error(tr("The update file cannot be written: %1")
                                     .arg(m_updateFile.errorString())
                                     .toStdString());
    }
}

void SchemaRecorder::tellAccessNotChanged(const QString &title)
{
    m_services.messageBox(this, title,
                          tr("'%1' is an Access file: the change is recorded in the "
                             "update file %2, but Codework does not change Access "
                             "files.")
                              .arg(QFileInfo(m_targetFile).fileName(),
                                   QDir::toNativeSeparators(m_updateFile.fileName())),
                          QMessageBox::Information);
}

// --- The buttons -----------------------------------------------------------------------------

void SchemaRecorder::onBtnNewRecordsetClick()
{
    // The box starts with one blank. writeTableName() trims the text, so an untouched box counts
    // as no name.
    m_Text1[0]->setText(QStringLiteral(" "));
    m_Label9[0]->setText(tr("Recordset Name:"));
    setFieldEntriesEnabled(false);
    m_btnWriteChangesToFile->setEnabled(true);
    m_btnNewField->setEnabled(false);
    m_btnNewRecordset->setEnabled(false);
    m_btnEndRecordset->setEnabled(true);
    // Sends the next click on the write button to writeTableName() instead of writeField().
    m_nameEntryMode = true;
    m_Text1[0]->setFocus();
}

void SchemaRecorder::onBtnNewFieldClick()
{
    // attempt() gives back the reason of a throw as text, empty on success. The button states are
    // changed at the end of the block, so after a failure they are as before and the click can be
    // repeated.
    const QString failure = attempt([&] {
        // With an update file already open, the new field belongs to its table and only the entry
        // boxes are reset.
        if (!m_updateFileOpen) {
            const RecorderTarget target = m_target();
            if (!target.catalogue || target.tableName.isEmpty()) {
                throw std::runtime_error(tr("No table is open: open a database file and a table on "
                                            "the first tab first.")
                                             .toStdString());
            }
            // The result is not used. Standing before openUpdateFile(), the call can still throw
            // without an update file having been made.
            target.catalogue->fields(target.tableName);
            openUpdateFile(target.tableName, QStringLiteral("Append"));
            // Only the name is filled in here; AppendNewField() needs no more for a table that
            // already exists.
            m_targetTable = data::Database::CreateTableDef(target.tableName);
            for (QListWidget *list : m_List2) {
                list->clear();
            }
            // Takes the initial 0 to -1, so that the increment in writeField() numbers the first
            // field 0. writeTableName() sets -1 directly.
            m_fieldPosition -= 1;
        }
        m_Text1[0]->setText(QStringLiteral(" "));
        m_Text1[1]->setText(QStringLiteral("0"));
        m_Text1[2]->setText(QStringLiteral("0"));
        m_cmbFieldType->setCurrentIndex(-1);
        m_cmbFieldType->setEditText(QStringLiteral(" "));
        m_btnWriteChangesToFile->setEnabled(true);
        m_btnNewField->setEnabled(false);
        m_btnNewRecordset->setEnabled(false);
        m_Text1[0]->setFocus();
    });
    if (!failure.isEmpty()) {
        showFailure(m_services, this, tr("New Field"), failure, QMessageBox::Warning);
    }
}

void SchemaRecorder::onBtnWriteChangesToFileClick()
{
    const QString failure = attempt([&] {
        if (m_nameEntryMode) {
            writeTableName();
        } else {
            writeField();
        }
    });
    if (!failure.isEmpty()) {
        showFailure(m_services, this, tr("Write changes"), failure, QMessageBox::Warning);
    }
}

void SchemaRecorder::writeTableName()
{
    // Both checks come before openUpdateFile(), so a refused name leaves no file behind, and name
    // entry stays on for another try.
    const RecorderTarget target = m_target();
    if (!target.catalogue) {
        throw std::runtime_error(
            tr("No database is open: open a database file on the first tab first.").toStdString());
    }
    const QString tableName = m_Text1[0]->text().trimmed();
    if (tableName.isEmpty()) {
        throw std::runtime_error(tr("A new table needs a name.").toStdString());
    }
    openUpdateFile(tableName, QStringLiteral("New"));
    m_targetTable = data::Database::CreateTableDef(tableName);
    for (QListWidget *list : m_List2) {
        list->clear();
    }
    m_fieldPosition = -1;
    m_nameEntryMode = false;
    // From here on AppendNewField() collects fields in memory until the table is stored.
    m_newTablePending = true;
    m_btnNewField->setEnabled(true);
    m_btnWriteChangesToFile->setEnabled(false);
    m_Label9[0]->setText(tr("Field Name:"));
    setFieldEntriesEnabled(true);
}

void SchemaRecorder::writeField()
{
    const QString typeText = m_cmbFieldType->currentText();
    const QString fieldName = m_Text1[0]->text();
    const QString sizeText = m_Text1[1]->text();
    // The file comes first: if the line cannot be written, the throw leaves the table and the
    // lists as they were.
    writeLine(fieldName, typeText, sizeText);
    // A type that is not in the table is recorded and listed as typed, but no field is created for
    // it.
    if (const FieldTypeRow *row = typeRowOf(typeText)) {
        int size = 0;
        if (row->size == SizeRule::FromBox) {
            bool number = false;
            // Blanks around the number are allowed: " 50 " gives 50. An empty box, "5.2" and "-1"
            // are refused.
            size = sizeText.trimmed().toInt(&number);
            if (!number || size < 0) {
                throw data::EngineError(tr("The size '%1' is not a whole number.").arg(sizeText));
            }
        }
        AppendNewField(data::Database::CreateField(fieldName, row->type, size));
    }
    ++m_fieldPosition;
    const QString items[] = { QString::number(m_fieldPosition), fieldName, typeText, sizeText };
    for (int i = 0; i < 4; ++i) {
        m_List2[i]->addItem(items[i]);
    }
    m_Text1[0]->setFocus();
    m_btnNewField->setEnabled(true);
    m_btnWriteChangesToFile->setEnabled(false);
}

// Puts the field where the table is: into m_targetTable while the new table is unsaved, otherwise
// into the database file. A table stored by "Finished Recordset" counts as existing, so its later
// fields take the second way.
void SchemaRecorder::AppendNewField(const data::FieldInfo &field)
{
    if (field.name.trimmed().isEmpty()) {
        throw data::EngineError(tr("A field needs a name."));
    }
    // Tested before isAccess(), so for a new table in an Access file the message comes once, from
    // storeNewTable(), and not for each field.
    if (m_newTablePending) {
        m_targetTable.appendField(field);
        return;
    }
    if (isAccess()) {
        tellAccessNotChanged(tr("Write changes"));
        return;
    }
    auto database = data::Database::OpenDatabase(m_targetFile, data::Database::Mode::ReadWrite);
    database->appendField(m_targetTable.Name, field);
}

// Hands over the table with the fields collected so far. It leaves m_newTablePending alone; both
// callers clear it after a success.
void SchemaRecorder::storeNewTable()
{
    if (isAccess()) {
        tellAccessNotChanged(tr("End Recordset"));
        return;
    }
    auto database = data::Database::OpenDatabase(m_targetFile, data::Database::Mode::ReadWrite);
    database->appendTableDef(m_targetTable);
}

void SchemaRecorder::onBtnEndRecordsetClick()
{
    const QString failure = attempt([&] {
        // The button is enabled as soon as "New Recordset" is pressed, so it can be clicked before
        // the name was written.
        if (!m_newTablePending) {
            throw std::runtime_error(
                tr("Write the new table's name to the file first.").toStdString());
        }
        storeNewTable();
        // Reached only if storing did not throw; otherwise table and button stay as they are for
        // another try.
        m_newTablePending = false;
        m_btnEndRecordset->setEnabled(false);
    });
    if (!failure.isEmpty()) {
        showFailure(m_services, this, tr("End Recordset"), failure, QMessageBox::Warning);
    }
}

void SchemaRecorder::onCmbFieldTypeClick()
{
    const FieldTypeRow *row = typeRowOf(m_cmbFieldType->currentText());
    if (!row) {
        return;
    }
    // A later choice of a type with a size makes its boxes usable again.
    const bool decimals = row->choice != Choice::DisableSizeAndDecimals;
    // Size needs both tests. Boolean disables both boxes, Byte only the size, Long and Text
    // neither.
    const bool size = decimals && row->choice != Choice::DisableSize;
    m_Label9[2]->setEnabled(size);
    m_Text1[1]->setEnabled(size);
    m_Label9[3]->setEnabled(decimals);
    m_Text1[2]->setEnabled(decimals);
    if (row->choice == Choice::Text) {
        m_Text1[1]->setText(QStringLiteral("50"));
    }
    // Comes after setEnabled(), since a disabled box cannot take the focus.
    if (size) {
        m_Text1[1]->setFocus();
    }
}

void SchemaRecorder::close()
{
    if (m_updateFileOpen) {
        skip([this] { m_updateFile.close(); });
    }
    // A named new table goes to the file; an Access file is not changed, and closing says
    // nothing more about it.
    if (m_newTablePending && !isAccess()) {
        skip([this] {
            storeNewTable();
            // Cleared in the same step as the storing, so calling close() again does not store the
            // table a second time.
            m_newTablePending = false;
        });
    }
}
