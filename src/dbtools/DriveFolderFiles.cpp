/*
 * Keeps a drive box, a folder list and an optional file list in step with one current folder.
 * Choosing a drive or activating a folder leads to setFolder, which checks the path, refills the
 * lists, selects the matching drive and then announces the change. A folder that cannot be listed
 * is reported through the failure signal and leaves the current one in place.
 */
#include "dbtools/DriveFolderFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>

// The drive box and folder list must exist, while the file list may be null. No folder is current
// until setFolder first succeeds.
DriveFolderFiles::DriveFolderFiles(QComboBox *drives, QListWidget *folders, QListWidget *files,
                                   QObject *parent)
    : QObject(parent)
    , m_drives(drives)
    , m_folders(folders)
    , m_fileList(files)
{
    m_drives->addItems(driveList());
    connect(m_drives, &QComboBox::activated, this, &DriveFolderFiles::onDriveChosen);
    connect(m_folders, &QListWidget::itemActivated, this, &DriveFolderFiles::onFolderEntered);
}

QStringList DriveFolderFiles::driveList()
{
    QStringList drives { QDir::homePath() };
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // The kernel's own file systems hold no files of the user's.
        static const QStringList pseudo { "proc",       "sysfs",     "devpts",  "cgroup",
                                          "cgroup2",    "mqueue",    "debugfs", "tracefs",
                                          "securityfs", "pstore",    "bpf",     "configfs",
                                          "fusectl",    "hugetlbfs", "autofs",  "binfmt_misc",
                                          "overlay",    "nsfs" };
        if (!volume.isValid() || !volume.isReady()
            || pseudo.contains(QString::fromLatin1(volume.fileSystemType()))) {
            continue;
        }
        // The home folder comes first in the list, and a volume mounted exactly there is not added
        // twice.
        if (!drives.contains(volume.rootPath())) {
            drives.append(volume.rootPath());
        }
    }
    return drives;
}

QStringList DriveFolderFiles::databaseFilesIn(const QString &folder)
{
    QDir dir(folder);
    // QDir matches name filters without regard to case by default, so "ORDERS.MDB" is found too.
    dir.setNameFilters({ QStringLiteral("*.mdb") });
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

bool DriveFolderFiles::setFolder(const QString &path)
{
    const QDir dir(path);
    // Tested before anything is changed, so a refused path leaves the folder, the lists and the
    // drive as they were.
    if (!dir.exists() || !dir.isReadable()) {
        emit failure(tr("Change Dictory List"),
                     tr("The folder '%1' cannot be listed: it does not exist or may "
                        "not be read.")
                         .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    m_folder = dir.absolutePath();
    fillFolderList(dir);
    m_fileNames = databaseFilesIn(m_folder);
    if (m_fileList) {
        const QSignalBlocker quiet(m_fileList);
        m_fileList->clear();
        m_fileList->addItems(m_fileNames);
    }
    selectDriveOf(m_folder);
    // Emitted last, when the names, lists and drive all belong to the new folder, so a receiver
    // can read any of them.
    emit folderChanged(m_folder);
    return true;
}

QString DriveFolderFiles::pathOf(const QListWidgetItem *item) const
{
    // Meant for items of the file list, whose text is the bare file name; folder items have
    // indented text and carry their path as data.
    return item ? QDir(m_folder).filePath(item->text()) : QString();
}

void DriveFolderFiles::onDriveChosen(int index)
{
    const QString drive = m_drives->itemText(index);
    const QDir dir(drive);
    if (!dir.exists() || !dir.isReadable()) {
        emit failure(tr("Change Drive List"),
                     tr("The drive '%1' is not ready.").arg(QDir::toNativeSeparators(drive)));
        // The box already shows the drive just picked, so it is set back to the one holding the
        // current folder.
        selectDriveOf(m_folder);
        return;
    }
    if (!setFolder(drive)) {
        selectDriveOf(m_folder);
    }
}

void DriveFolderFiles::fillFolderList(const QDir &dir)
{
    // As a folder tree shows it: the folders from the top down to this one, each a step further
    // in, this one chosen, and its sub-folders under it.
    const QSignalBlocker quiet(m_folders);
    m_folders->clear();
    QStringList chain;
    // Climbs from the folder to the root, putting each parent in front: "/srv/data" gives "/",
    // "/srv", "/srv/data".
    for (QDir up = dir;;) {
        chain.prepend(up.absolutePath());
        if (up.isRoot() || !up.cdUp()) {
            break;
        }
    }
    const auto add = [this](const QString &path, qsizetype depth) {
        // fileName() is empty for the root, so its path is shown instead.
        const QString name = QDir(path).isRoot() ? path : QFileInfo(path).fileName();
        auto *item = new QListWidgetItem(QString(depth * 2, u' ') + name, m_folders);
        item->setData(Qt::UserRole, path);
        return item;
    };
    for (qsizetype depth = 0; depth < chain.size(); ++depth) {
        // Each added item becomes current in turn, so the last one, the folder itself, stays
        // chosen.
        m_folders->setCurrentItem(add(chain.at(depth), depth));
    }
    const QStringList subFolders
        = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &sub : subFolders) {
        add(dir.filePath(sub), chain.size());
    }
}

void DriveFolderFiles::onFolderEntered(QListWidgetItem *item)
{
    if (item) {
        // toString() yields a string of its own, which matters because setFolder clears the list
        // and deletes this item.
        setFolder(item->data(Qt::UserRole).toString());
    }
}

void DriveFolderFiles::selectDriveOf(const QString &path)
{
    // The drive whose folder holds the path most closely.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString drive = m_drives->itemText(i);
        // The added slash keeps "/media/a" from claiming "/media/ab". Among the drives that do
        // hold the path the longest wins, so a mounted volume goes before "/".
        const bool holds
            = path == drive || path.startsWith(drive.endsWith(u'/') ? drive : drive + u'/');
        if (holds && drive.size() > bestLength) {
            best = i;
            bestLength = drive.size();
        }
    }
    const QSignalBlocker quiet(m_drives);
    // With no match, best is still -1, which leaves the box without a selection.
    m_drives->setCurrentIndex(best);
}
