#pragma once

#include "app/ChildWindow.h"
#include "data/TableCatalogue.h"
#include "dbtools/DefinitionPrint.h"

#include <memory>

class DriveFolderFiles;
class PrinterDocument;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class SchemaRecorder;
namespace office {
class WordApplication;
}

// The table definition printer: choose a database file (SQLite or Access), see its tables,
// open one to see its fields, copy a field's name, and print one table's definition or all of
// them on the printer or into the word processor. The file is only read. The second tab, the
// schema change recorder, works on the file and table chosen here.
class frmPrintDB : public ChildWindow
{
    Q_OBJECT
public:
    // Made with ChildWindow::create, which alone destroys it.
    explicit frmPrintDB(Services &services, QWidget *parent = nullptr);

    DriveFolderFiles &folderLists() { return *m_folderLists; }
    // The file opened last (also when it could not be opened), and the table opened last.
    QString databasePath() const { return m_databasePath; }
    QString currentTable() const { return m_currentTable; }
    const data::TableCatalogue *catalogue() const { return m_catalogue.get(); }
    bool isPrintingAll() const { return m_printAll != nullptr; }
    SchemaRecorder &recorder() { return *m_recorder; }

    // Opens the file as a click on it in the file list does.
    void openFile(const QString &path);

signals:
    void printAllFinished();

protected:
    ~frmPrintDB() override;
    void loadData() override;
    void activate() override;
    void unloadData() override;

private:
    struct PrintAllRun;

    void createControls();
    void createFieldTab(QWidget *page);
    void createRightColumn();
    bool OpenLocalDB(const QString &path);
    void GetTableList();
    void fillFieldLists(const QList<DefinitionRow> &rows);
    void selectFieldRow(int row);
    void keepListsScrolledAlike();
    bool useWord() const;
    std::unique_ptr<QPrinter> printer();
    QString today() const;
    void finishPrinting();
    void reportPrintFailure(const QString &description);
    void printAllStep();

    void onFilListClick(QListWidgetItem *item);
    void onBtnOpenClick();
    void onBtnCopyTextClick();
    void onCommand1Click();
    void onBtnPrintClick();
    void onBtnPrintAllClick();

    std::unique_ptr<data::TableCatalogue> m_catalogue;
    QString m_databasePath;
    QString m_currentTable;
    QList<DefinitionRow> m_currentRows;
    int m_selectedTableIndex = 0; // SelectedTableIndex
    int m_selectedFieldIndex = 0; // SelectedFieldIndex
    std::unique_ptr<QPrinter> m_chosenPrinter; // from Printer Set-Up, for this window's prints
    std::unique_ptr<PrintAllRun> m_printAll;
    QString m_writtenDocument; // what the word processor's print wrote, until it is announced

    DriveFolderFiles *m_folderLists = nullptr;
    SchemaRecorder *m_recorder = nullptr;
    QTimer *m_Timer1 = nullptr;
    QLabel *m_Label2 = nullptr;
    QTabWidget *m_SSTab1 = nullptr;
    QGroupBox *m_Frame1 = nullptr;
    QGroupBox *m_Frame3 = nullptr;
    QListWidget *m_posFields = nullptr;
    QListWidget *m_lstFields = nullptr;
    QListWidget *m_typeFields = nullptr;
    QListWidget *m_sizeFields = nullptr;
    QListWidget *m_List1 = nullptr;
    QPushButton *m_btnPrintAll = nullptr;
    QProgressBar *m_progress = nullptr;
    QComboBox *m_DrvList = nullptr;
    QListWidget *m_DirList = nullptr;
    QListWidget *m_FilList = nullptr;
    QCheckBox *m_Check1 = nullptr; // MS Word
    QCheckBox *m_Check2 = nullptr; // Printer
};
