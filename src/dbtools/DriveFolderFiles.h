#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QDir;
class QListWidget;
class QListWidgetItem;

// A drive list, a folder list and an optional file list that work together: choosing a drive
// shows its folder, entering a folder (double click or Enter) shows the way to it, its
// sub-folders and its
// database files ("*.mdb", any case, by name). On Linux the drives are the mounted file systems
// that hold files, and the home folder.
class DriveFolderFiles : public QObject
{
    Q_OBJECT
public:
    DriveFolderFiles(QComboBox *drives, QListWidget *folders, QListWidget *files, QObject *parent);

    QString folder() const { return m_folder; }
    // Shows the folder; false (and a failure signal) when it cannot be listed.
    bool setFolder(const QString &path);
    // The database files of the folder, by name.
    QStringList files() const { return m_fileNames; }
    // The full path of an entry of the file list.
    QString pathOf(const QListWidgetItem *item) const;

    static QStringList driveList();
    static QStringList databaseFilesIn(const QString &folder);

signals:
    void folderChanged(const QString &folder);
    // A choice that could not be carried out, with the title of its box.
    void failure(const QString &title, const QString &description);

private:
    void onDriveChosen(int index);
    void fillFolderList(const QDir &dir);
    void onFolderEntered(QListWidgetItem *item);
    void selectDriveOf(const QString &path);

    QComboBox *m_drives;
    QListWidget *m_folders;
    QListWidget *m_fileList;
    QString m_folder;
    QStringList m_fileNames;
};
