/*
 * Lets the user browse the tables of a database file and print their field definitions, one table
 * or all of them, on a printer or into a word processor document. A click on a file goes through
 * openFile to OpenLocalDB, which replaces m_catalogue, and on to GetTableList. Opening a table
 * turns its fields into m_currentRows, which feed both the four parallel lists and the single
 * print. Print All reads the fields from the catalogue table by table instead, as a chain of
 * zero-delay timer calls whose state lives in m_printAll. Work that can throw runs inside attempt,
 * whose text, when not empty, is shown as the failure.
 */
#include "dbtools/frmPrintDB.h"

#include "app/BlueWindowControls.h"
#include "app/DocumentFeedback.h"
#include "app/DocumentFolder.h"
#include "app/ErrorBox.h"
#include "app/PrinterDocument.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "app/WorkWithProgress.h"
#include "data/AccessImport.h"
#include "dbtools/DbToolsWidgets.h"
#include "dbtools/DriveFolderFiles.h"
#include "dbtools/SchemaRecorder.h"
#include "office/WordApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

namespace {

// The values are positional, so their order must stay that of the fields of ChildWindow::Settings.
ChildWindow::Settings printDbSettings()
{
    return { QStringLiteral("frmPrintDB"),
             frmPrintDB::tr("Database Fields"),
             QString(),
             true,
             false,
             true,
             QSize(twipsToPixels(12120), twipsToPixels(7800)),
             QColor(0, 0, 255) };
}

// Numbers as the printer prints them in Print All: a blank where a plus sign would stand and
// one after.
QString printedNumber(const QString &digits)
{
    // "12" comes out as " 12 ".
    return u' ' + digits + u' ';
}

// Scrolling per item makes the scroll bar's value a row number, so keepListsScrolledAlike can copy
// it from one list to the others and have the same field at the top of each.
QListWidget *newFieldList(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *list = placed(new QListWidget(parent), name, geometry);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setUniformItemSizes(true);
    return list;
}

} // namespace

// A Print All under way: one table a step, so the window answers between tables.
struct frmPrintDB::PrintAllRun
{
    // The names are taken when the run starts, so the run does not depend on the list widget
    // afterwards.
    QStringList tables;
    // Index of the table to print next; above 0 it also tells a step that a page break is due.
    int next = 0;
    // Either the printer and its document are set, or only the word processor. The document is
    // built on the printer and must stay declared after it: members are destroyed in reverse
    // order, so the document goes first.
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<PrinterDocument> document;
    std::unique_ptr<office::WordApplication> word;
};

frmPrintDB::frmPrintDB(Services &services, QWidget *parent)
    : ChildWindow(services, printDbSettings(), parent)
{
    // The controls come first, because DriveFolderFiles is handed the three widgets made there.
    createControls();
    m_folderLists = new DriveFolderFiles(m_DrvList, m_DirList, m_FilList, this);
    connect(m_folderLists, &DriveFolderFiles::failure, this,
            [this](const QString &title, const QString &description) {
                showFailure(this->services(), this, title, description, QMessageBox::Warning);
            });
    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));
    // Polls 20 times a second (1000 / 50), which keeps the lists together whatever moved them:
    // wheel, keys or scroll bar.
    m_Timer1->setInterval(50);
    connect(m_Timer1, &QTimer::timeout, this, &frmPrintDB::keepListsScrolledAlike);
    m_Timer1->start();
}

// Defined here and not in the header, because the unique_ptr members need the complete types of
// PrintAllRun and QPrinter to delete them.
frmPrintDB::~frmPrintDB() = default;

void frmPrintDB::createControls()
{
    auto *caption = placed(new QLabel(tr("Database Files in:"), this), QStringLiteral("Label1"),
                           twipsRect(120, 120, 2400, 285));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setWhiteText(caption);
    m_Label2 = placed(new QLabel(this), QStringLiteral("Label2"), twipsRect(2640, 120, 6600, 285));
    QFont bold = m_Label2->font();
    bold.setBold(true);
    m_Label2->setFont(bold);
    setWhiteText(m_Label2);
    m_progress = placed(new QProgressBar(this), QStringLiteral("Progress1"),
                        twipsRect(9360, 120, 2640, 285));
    m_progress->hide();

    m_SSTab1
        = placed(new QTabWidget(this), QStringLiteral("SSTab1"), twipsRect(120, 480, 6600, 7200));
    auto *fieldsPage = new QWidget;
    auto *recorderPage = new QWidget;
    m_SSTab1->addTab(fieldsPage, tr("Show/ Print Fields"));
    m_SSTab1->addTab(recorderPage, tr("New Recordset / Fields"));
    createFieldTab(fieldsPage);
    m_recorder = placed(
        new SchemaRecorder(
            services(),
            [this] {
                // Evaluated at each call, so the recorder gets the file, table and catalogue of
                // that moment. The catalogue pointer is null while no file is open and is only
                // lent: OpenLocalDB destroys the object behind it when another file is chosen.
                return RecorderTarget { m_databasePath, m_currentTable, m_catalogue.get() };
            },
            recorderPage),
        QStringLiteral("Frame4"), twipsRect(60, 60, 6360, 6600));

    auto *tablesFrame
        = placed(new QGroupBox(this), QStringLiteral("Frame2"), twipsRect(6840, 480, 2400, 7200));
    m_List1 = placed(new QListWidget(tablesFrame), QStringLiteral("List1"),
                     twipsRect(120, 240, 2160, 5880));
    connect(m_List1, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current row; the last index is then kept, and
        // onBtnOpenClick tests it against the row count.
        if (row >= 0) {
            m_selectedTableIndex = row;
        }
    });
    connect(m_List1, &QListWidget::itemDoubleClicked, this, &frmPrintDB::onBtnOpenClick);
    auto *open = placed(new QPushButton(tr("&Open"), tablesFrame), QStringLiteral("btnOpen"),
                        twipsRect(120, 6240, 2160, 390));
    connect(open, &QPushButton::clicked, this, &frmPrintDB::onBtnOpenClick);
    m_btnPrintAll = placed(new QPushButton(tr("Print &All"), tablesFrame),
                           QStringLiteral("btnPrintAll"), twipsRect(120, 6690, 2160, 390));
    connect(m_btnPrintAll, &QPushButton::clicked, this, &frmPrintDB::onBtnPrintAllClick);

    createRightColumn();
}

void frmPrintDB::createFieldTab(QWidget *page)
{
    m_Frame1
        = placed(new QGroupBox(page), QStringLiteral("Frame1"), twipsRect(120, 120, 6300, 5700));
    // One column of the field table. The pointer to member lets the loop below store each new list
    // in its own member.
    struct Column
    {
        const char *heading;
        const char *name;
        int left;
        int width;
        QListWidget *frmPrintDB::*list;
    };
    // Each left edge is the one before plus its width, so the columns touch: 120 + 600 = 720, 720
    // + 2880 = 3600, 3600 + 1440 = 5040.
    static const Column columns[] = {
        { QT_TR_NOOP("Pos."), "posFields", 120, 600, &frmPrintDB::m_posFields },
        { QT_TR_NOOP("Field Name"), "lstFields", 720, 2880, &frmPrintDB::m_lstFields },
        { QT_TR_NOOP("Type"), "typeFields", 3600, 1440, &frmPrintDB::m_typeFields },
        { QT_TR_NOOP("Size"), "sizeFields", 5040, 1140, &frmPrintDB::m_sizeFields },
    };
    // The four headings get the object names Label3 to Label6.
    int heading = 3;
    for (const Column &column : columns) {
        placed(new QLabel(tr(column.heading), m_Frame1), QStringLiteral("Label%1").arg(heading++),
               twipsRect(column.left, 300, column.width, 240));
        this->*column.list = newFieldList(m_Frame1, QString::fromLatin1(column.name),
                                          twipsRect(column.left, 540, column.width, 5040));
    }
    // Only the position and name lists lead the selection; selectFieldRow carries the row over to
    // the other lists.
    for (QListWidget *leading : { m_posFields, m_lstFields }) {
        connect(leading, &QListWidget::currentRowChanged, this, &frmPrintDB::selectFieldRow);
    }

    struct Button
    {
        const char *caption;
        const char *name;
        int left;
        void (frmPrintDB::*handler)();
    };
    // The buttons are 2000 twips wide and start 2100 apart, which leaves a gap of 100.
    static const Button buttons[] = {
        { QT_TR_NOOP("Printer &Set-Up"), "Command1", 120, &frmPrintDB::onCommand1Click },
        { QT_TR_NOOP("&Copy Text"), "btnCopyText", 2220, &frmPrintDB::onBtnCopyTextClick },
        { QT_TR_NOOP("&Print"), "btnPrint", 4320, &frmPrintDB::onBtnPrintClick },
    };
    for (const Button &button : buttons) {
        auto *made
            = placed(new QPushButton(tr(button.caption), page), QString::fromLatin1(button.name),
                     twipsRect(button.left, 6000, 2000, 420));
        connect(made, &QPushButton::clicked, this, button.handler);
    }
    placed(new QLabel(page), QStringLiteral("Label6"), twipsRect(120, 6480, 2000, 240))->hide();
}

void frmPrintDB::createRightColumn()
{
    m_DrvList
        = placed(new QComboBox(this), QStringLiteral("DrvList"), twipsRect(9360, 480, 2640, 315));
    m_DirList = placed(new QListWidget(this), QStringLiteral("DirList"),
                       twipsRect(9360, 900, 2640, 2700));
    m_FilList = placed(new QListWidget(this), QStringLiteral("FilList"),
                       twipsRect(9360, 3720, 2640, 2640));
    connect(m_FilList, &QListWidget::itemClicked, this, &frmPrintDB::onFilListClick);
    // Activation brings in the Enter key, which makes no click.
    connect(m_FilList, &QListWidget::itemActivated, this, &frmPrintDB::onFilListClick);
    m_Frame3
        = placed(new QGroupBox(this), QStringLiteral("Frame3"), twipsRect(9360, 6480, 2640, 1200));
    m_Check1 = placed(new QCheckBox(tr("MS Word"), m_Frame3), QStringLiteral("Check1"),
                      twipsRect(240, 240, 2160, 360));
    m_Check2 = placed(new QCheckBox(tr("Printer"), m_Frame3), QStringLiteral("Check2"),
                      twipsRect(240, 660, 2160, 360));
    m_Check2->setChecked(true);
    for (QCheckBox *box : { m_Check1, m_Check2 }) {
        setWhiteText(box);
    }
    // The two output choices exclude each other; clearing one does not check the other.
    connect(m_Check1, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked) {
            m_Check2->setChecked(false);
        }
    });
    // The signal is clicked and not toggled: it comes from the user's action only, so the
    // setChecked calls in these two handlers do not set off each other.
    connect(m_Check2, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked) {
            m_Check1->setChecked(false);
        }
    });
}

// --- Load, activation, unload --------------------------------------------------------------

void frmPrintDB::loadData()
{
    m_folderLists->setFolder(services().programFolder());
}

void frmPrintDB::activate()
{
    m_recorder->activate();
}

void frmPrintDB::unloadData()
{
    // A Print All step still waiting in the event queue finds m_printAll empty and returns. The
    // recorder is closed before the catalogue goes, since it is given a bare pointer to it.
    m_Timer1->stop();
    m_printAll.reset();
    m_recorder->close();
    m_catalogue.reset();
}

// --- Choosing the file and the table --------------------------------------------------------

void frmPrintDB::openFile(const QString &path)
{
    // The table list is emptied first, so a file that cannot be opened does not leave the tables
    // of the one before on show. OpenLocalDB reports its own failure and returns false; the box
    // below is for what is thrown outside it, such as by reading the table names.
    const QString failure = attempt([&] {
        {
            const QSignalBlocker quiet(m_List1);
            m_List1->clear();
        }
        if (OpenLocalDB(path)) {
            GetTableList();
        }
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, tr("Change File List"), failure, QMessageBox::Warning);
    }
}

void frmPrintDB::onFilListClick(QListWidgetItem *item)
{
    // Refused during a Print All, whose steps read m_catalogue between turns of the event loop;
    // opening a file would replace it under them.
    if (item && !isPrintingAll()) {
        openFile(m_folderLists->pathOf(item));
    }
}

bool frmPrintDB::OpenLocalDB(const QString &path)
{
    m_databasePath = QDir::toNativeSeparators(path);
    m_Label2->setText(m_databasePath);
    // The file chosen before is let go, also when this one cannot be opened.
    m_catalogue.reset();
    // The empty table name is what makes onBtnPrintClick refuse until a table of the new file is
    // opened.
    m_currentTable.clear();
    m_currentRows.clear();
    m_Frame1->setTitle(QString());
    fillFieldLists({});
    // An Access file is read by a process of its own, which a large or damaged file keeps
    // busy for a while: the window keeps answering, with Cancel.
    const QString failure = attempt([&] {
        if (!data::isAccessFile(path)) {
            m_catalogue = data::TableCatalogue::open(path);
            // Leaves the lambda only: attempt then has no failure to give back, and OpenLocalDB
            // goes on to return true.
            return;
        }
        runWithProgress(this, tr("Open database"), tr("Reading the table definitions…"),
                        [&](WorkProgress &progress) {
                            // The flag is handed to the reading itself, so that Cancel can reach
                            // it while it runs.
                            m_catalogue = data::TableCatalogue::open(path, progress.cancelFlag());
                        });
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, tr("Open database"), failure, QMessageBox::Warning);
        return false;
    }
    return true;
}

// Needs an open catalogue, so openFile calls it only after OpenLocalDB has returned true. With the
// signals blocked, filling the list does not touch m_selectedTableIndex; it is set to 0 at the
// end, so "&Open" without a choice opens the first table.
void frmPrintDB::GetTableList()
{
    const QSignalBlocker quiet(m_List1);
    m_List1->clear();
    fillFieldLists({});
    m_List1->addItems(m_catalogue->tableNames());
    m_selectedTableIndex = 0;
}

void frmPrintDB::onBtnOpenClick()
{
    const QString failure = attempt([&] {
        // An empty list is caught here as well: the index 0 is not below the count 0.
        if (!m_catalogue || m_selectedTableIndex >= m_List1->count()) {
            throw std::runtime_error(
                tr("There is no table to open: choose a database file first.").toStdString());
        }
        const QString table = m_List1->item(m_selectedTableIndex)->text();
        // The fields are read before anything is changed. If that throws, the table opened before
        // keeps its name, rows and title, and the three still belong together.
        m_currentRows = definitionRows(m_catalogue->fields(table));
        m_currentTable = table;
        m_Frame1->setTitle(table);
        fillFieldLists(m_currentRows);
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, tr("Open recordset"), failure, QMessageBox::Warning);
    }
}

// Splits the rows into four columns of equal length, so that row i of each list is the same field;
// selectFieldRow and the scrolling rely on that. An empty list of rows just clears the lists.
void frmPrintDB::fillFieldLists(const QList<DefinitionRow> &rows)
{
    QStringList columns[4];
    for (QStringList &column : columns) {
        column.reserve(rows.size());
    }
    for (const DefinitionRow &row : rows) {
        columns[0].append(row.position);
        columns[1].append(row.name);
        columns[2].append(row.typeName);
        columns[3].append(row.size);
    }
    QListWidget *lists[] = { m_posFields, m_lstFields, m_typeFields, m_sizeFields };
    for (int i = 0; i < 4; ++i) {
        // Without the block, clearing and filling a leading list could call selectFieldRow while
        // the other lists still hold the old rows.
        const QSignalBlocker quiet(lists[i]);
        lists[i]->clear();
        lists[i]->addItems(columns[i]);
    }
    m_selectedFieldIndex = 0;
}

void frmPrintDB::selectFieldRow(int row)
{
    // The row is -1 when a list loses its current row; the selection stays as it was.
    if (row < 0) {
        return;
    }
    m_selectedFieldIndex = row;
    for (QListWidget *list : { m_posFields, m_lstFields, m_typeFields, m_sizeFields }) {
        // The leading lists are set here too, and their signal would call this method again.
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row);
    }
}

// Runs at each tick of m_Timer1 and leaves at once when the name list already agrees. With the
// position list at row 12 and the name list at 9, the other three lists are set to 12, so
// scrolling the name list by itself is undone at the next tick.
void frmPrintDB::keepListsScrolledAlike()
{
    // The position list leads: the name list follows it, and the type and size lists with it.
    const int top = m_posFields->verticalScrollBar()->value();
    if (m_lstFields->verticalScrollBar()->value() == top) {
        return;
    }
    for (QListWidget *list : { m_lstFields, m_typeFields, m_sizeFields }) {
        list->verticalScrollBar()->setValue(top);
    }
}

void frmPrintDB::onBtnCopyTextClick()
{
    QString name;
    // With no fields listed the name stays empty, and the clipboard gets just the two quotation
    // marks.
    if (m_selectedFieldIndex < m_lstFields->count()) {
        name = m_lstFields->item(m_selectedFieldIndex)->text();
    }
    services().setClipboardText(u'"' + name + u'"');
}

// --- Printing --------------------------------------------------------------------------------

void frmPrintDB::onCommand1Click()
{
    skip([this] {
        // A null result means no printer was chosen; the earlier choice then stays.
        if (auto chosen = choosePrinter(services(), this)) {
            m_chosenPrinter = std::move(chosen);
        }
    });
}

bool frmPrintDB::useWord() const
{
    // This box alone decides: with both boxes cleared the print goes to the printer.
    return m_Check1->isChecked();
}

// Gives the caller a printer of its own for each print. QPrinter cannot be copied, so a new one
// takes over the chosen settings one by one; whatever is not set here keeps the new printer's
// default. Without a choice from the set-up, the default printer is used.
std::unique_ptr<QPrinter> frmPrintDB::printer()
{
    if (m_chosenPrinter) {
        auto copy = std::make_unique<QPrinter>(QPrinter::HighResolution);
        copy->setPrinterName(m_chosenPrinter->printerName());
        copy->setOutputFormat(m_chosenPrinter->outputFormat());
        copy->setOutputFileName(m_chosenPrinter->outputFileName());
        copy->setPageLayout(m_chosenPrinter->pageLayout());
        copy->setCopyCount(m_chosenPrinter->copyCount());
        return copy;
    }
    return defaultPrinter(services());
}

QString frmPrintDB::today() const
{
    return QLocale().toString(services().today(), QLocale::ShortFormat);
}

void frmPrintDB::finishPrinting()
{
    // A document handed to the word processor is written, not printed: the box says where.
    const QString text = m_writtenDocument.isEmpty()
        ? tr("Printing Finished !!")
        : tr("Finished: the document is written to\n%1")
              .arg(QDir::toNativeSeparators(m_writtenDocument));
    // Cleared only after the text is made from it, and before the box opens, so that a later print
    // on the printer is not announced with this path.
    m_writtenDocument.clear();
    services().beep();
    services().messageBox(this, QStringLiteral("Codework"), text, QMessageBox::NoIcon,
                          QMessageBox::Ok);
}

void frmPrintDB::reportPrintFailure(const QString &description)
{
    // Forgets a path noted before the failure; otherwise the next print that succeeds would
    // announce it as its own.
    m_writtenDocument.clear();
    showFailure(services(), this, tr("Printing"), description, QMessageBox::Warning);
}

void frmPrintDB::onBtnPrintClick()
{
    if (m_currentTable.isEmpty()) {
        reportPrintFailure(tr("No table is open: open a table first, then print."));
        return;
    }
    const QString failure = attempt([&] {
        if (useWord()) {
            // The callback notes the path for finishPrinting, which tells a written document from
            // a printed one by it.
            office::WordApplication word([this](const QString &path) {
                m_writtenDocument = path;
                presentDocument(services(), this, tr("Printing"), tr("table definition"), path);
                return true;
            });
            documents::nameDocument(
                services(), word, documents::Kind::Other,
                QStringLiteral("Table definition %1 %2")
                    .arg(m_currentTable, services().today().toString(Qt::ISODate)));
            DefinitionTyping typing(word);
            typing.setUp();
            typing.typeHeader(m_databasePath, m_currentTable);
            // The rows shown on the screen are printed as they are; the file is not read again.
            for (const DefinitionRow &row : std::as_const(m_currentRows)) {
                typing.typeRow(row);
            }
            // A refused release is turned into an exception, so that both kinds of output report
            // through the one attempt.
            if (!word.release()) {
                throw PrintFailure(word.lastError());
            }
        } else {
            // The printer is declared before the document built on it and so outlives it.
            std::unique_ptr<QPrinter> target = printer();
            PrinterDocument document(*target);
            DefinitionPrinter printing(document);
            printing.setUp();
            printing.printHeader(m_databasePath, m_currentTable, today());
            for (const DefinitionRow &row : std::as_const(m_currentRows)) {
                printing.printRow(row);
            }
            // Reached only when each row was printed; an exception on the way skips it.
            document.endDoc();
        }
    });
    if (!failure.isEmpty()) {
        reportPrintFailure(failure);
        return;
    }
    finishPrinting();
}

void frmPrintDB::onBtnPrintAllClick()
{
    if (isPrintingAll()) {
        return;
    }
    // The run is built in a local and becomes m_printAll only once its set-up has succeeded. After
    // a failed start isPrintingAll is therefore still false, and the controls need no putting
    // back.
    auto run = std::make_unique<PrintAllRun>();
    for (int i = 0; i < m_List1->count(); ++i) {
        run->tables.append(m_List1->item(i)->text());
    }
    const QString failure = attempt([&] {
        if (!m_catalogue) {
            throw std::runtime_error(
                tr("No database is open: choose a database file first.").toStdString());
        }
        if (useWord()) {
            run->word = std::make_unique<office::WordApplication>([this](const QString &path) {
                m_writtenDocument = path;
                presentDocument(services(), this, tr("Printing"), tr("table definitions"), path);
                return true;
            });
            documents::nameDocument(services(), *run->word, documents::Kind::Other,
                                    QStringLiteral("Table definitions %1 %2")
                                        .arg(QFileInfo(m_databasePath).completeBaseName(),
                                             services().today().toString(Qt::ISODate)));
            // The set-up is done once for the whole run. The DefinitionTyping is a temporary: each
            // step makes another on the same word processor object, which carries the document
            // from table to table. DefinitionPrinter is used in the same way below.
            DefinitionTyping(*run->word).setUp();
        } else {
            run->printer = printer();
            run->document = std::make_unique<PrinterDocument>(*run->printer);
            DefinitionPrinter(*run->document).setUp();
        }
    });
    if (!failure.isEmpty()) {
        reportPrintFailure(failure);
        return;
    }
    m_printAll = std::move(run);
    // The output choice cannot change half-way.
    m_Frame3->hide();
    m_btnPrintAll->setEnabled(false);
    m_progress->setRange(0, int(m_printAll->tables.size()));
    m_progress->setValue(0);
    m_progress->show();
    // A delay of 0 lets this handler return to the event loop first; printAllStep then does one
    // table and queues itself again.
    QTimer::singleShot(0, this, &frmPrintDB::printAllStep);
}

void frmPrintDB::printAllStep()
{
    // The run is gone when the window was unloaded between two steps.
    if (!m_printAll) {
        return;
    }
    // Refers into m_printAll and is valid only up to the reset below.
    PrintAllRun &run = *m_printAll;
    QString failure;
    if (run.next < run.tables.size()) {
        const QString table = run.tables.at(run.next);
        failure = attempt([&] {
            const QList<DefinitionRow> rows = definitionRows(m_catalogue->fields(table));
            m_Frame1->setTitle(table);
            if (run.word) {
                DefinitionTyping typing(*run.word);
                // Breaks stand between tables and not before the first: three tables make two
                // breaks.
                if (run.next > 0) {
                    typing.newPage();
                }
                typing.typeHeader(m_databasePath, table);
                for (const DefinitionRow &row : rows) {
                    typing.typeRow(row);
                }
            } else {
                DefinitionPrinter printing(*run.document);
                // Each table's header at the top of its own page, the first on the first.
                if (run.next > 0) {
                    run.document->newPage();
                }
                printing.printHeader(m_databasePath, table, today());
                for (const DefinitionRow &row : rows) {
                    // The position and size are padded only here; the single print passes its rows
                    // unchanged.
                    printing.printRow({ printedNumber(row.position), row.name, row.typeName,
                                        printedNumber(row.size) });
                }
            }
        });
        ++run.next;
        m_progress->setValue(run.next);
        // With three tables the steps end with next at 1, 2 and 3: the first two queue another
        // step, the third falls through to the closing part. A failure falls through at once and
        // leaves the remaining tables unprinted. A run without tables comes straight to the
        // closing part.
        if (failure.isEmpty() && run.next < run.tables.size()) {
            QTimer::singleShot(0, this, &frmPrintDB::printAllStep);
            return;
        }
    }
    if (failure.isEmpty()) {
        // The output is closed only when no table failed, and a failure in closing is reported
        // like one in printing.
        failure = attempt([&] {
            if (run.word && !run.word->release()) {
                throw PrintFailure(run.word->lastError());
            }
            if (run.document) {
                run.document->endDoc();
            }
        });
    }
    // The run ends before any message box opens, so isPrintingAll is already false while the box
    // waits for an answer.
    m_printAll.reset();
    m_progress->hide();
    m_btnPrintAll->setEnabled(true);
    if (failure.isEmpty()) {
        finishPrinting();
    } else {
        reportPrintFailure(failure);
    }
    m_Frame3->show();
    // Comes after success and failure alike, as the last act, when the controls are back in place.
    emit printAllFinished();
}
