#pragma once

#include "app/ChildWindow.h"

#include <QThread>

class DriveFolderFiles;
class FolderCompaction;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The compaction tool: every database file of a folder compacted in one run, each with its
// backup ending in "bck", the sizes before and after, failures listed and logged. The run goes
// on a worker thread, so the window answers and the lists grow while it works; "&Start" is
// refused until the run has ended.
class frmMaint : public ChildWindow
{
    Q_OBJECT
public:
    // Made with ChildWindow::create, which alone destroys it.
    explicit frmMaint(Services &services, QWidget *parent = nullptr);

    bool isRunning() const { return m_running; }
    DriveFolderFiles &folderLists() { return *m_folderLists; }
    FolderCompaction &compaction() { return *m_compaction; }

signals:
    void runFinished();

protected:
    ~frmMaint() override;
    void loadData() override;
    void unloadData() override;

private:
    void createControls();
    void onBStartClick();
    void onFileStarted(int index, const QString &path);
    void onFileCompacted(const QString &name, const QString &sizeBefore, const QString &sizeAfter);
    void onFileFailed(const QString &name, const QString &description);
    void onFinished(int errorCount, const QString &logFile, const QString &logProblem);
    void stopRun();

    QThread m_worker;
    FolderCompaction *m_compaction = nullptr; // lives on m_worker
    DriveFolderFiles *m_folderLists = nullptr;
    bool m_running = false;

    QListWidget *m_List1 = nullptr; // the folder's database files
    QListWidget *m_List2 = nullptr; // results and errors
    QListWidget *m_List3 = nullptr; // compacted databases
    QListWidget *m_DirList1 = nullptr;
    QComboBox *m_Drive1 = nullptr;
    QPushButton *m_bStart = nullptr;
    QLabel *m_Label4 = nullptr;
    QLabel *m_Label5 = nullptr;
};
