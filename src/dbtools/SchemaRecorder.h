#pragma once

#include "data/Database.h"

#include <QFile>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Services;
namespace data {
class TableCatalogue;
}

// What the recorder works on: the file and the table chosen on the first tab.
struct RecorderTarget
{
    QString databasePath;
    QString tableName;
    const data::TableCatalogue *catalogue = nullptr; // null: no file is open
};

// The schema change recorder: a planned new table with its fields, or new fields for the
// current table, written line by line to the update file "DatabaseUpdate1.txt" beside the
// database file, three quoted items a line. For an SQLite file each change is also made in the file
// through a writable connection of its own (names are quoted identifiers, so no name can
// change what a statement does); an Access file is only recorded.
class SchemaRecorder : public QWidget
{
    Q_OBJECT
public:
    SchemaRecorder(Services &services, std::function<RecorderTarget()> target, QWidget *parent);

    // The window's activation: the type list filled anew, the file counter back to 0.
    void activate();
    // The window's closing steps: the update file closed, a named new table handed over.
    void close();
    // The update file of this opening of the window (written or not).
    QString updateFilePath() const;

private:
    void createControls();
    void setFieldEntriesEnabled(bool enabled);
    void openUpdateFile(const QString &tableName, const QString &kind);
    void writeLine(const QString &first, const QString &second, const QString &third);
    void writeTableName();
    void writeField();
    void AppendNewField(const data::FieldInfo &field);
    void storeNewTable();
    // Says, once per change, that an Access file is recorded but not changed.
    void tellAccessNotChanged(const QString &title);
    bool isAccess() const;

    void onBtnNewRecordsetClick();
    void onBtnNewFieldClick();
    void onBtnWriteChangesToFileClick();
    void onBtnEndRecordsetClick();
    void onCmbFieldTypeClick();

    Services &m_services;
    std::function<RecorderTarget()> m_target;
    int m_updateFileNumber = 0; // UpdateFileNumber
    bool m_updateFileOpen = false; // UpdateFileOpen
    bool m_nameEntryMode = false; // NameEntryMode
    bool m_newTablePending = false; // NewTablePending
    data::TableDef m_targetTable; // TargetTable: its fields are those of a new table only
    QString m_targetFile; // the database file the target table lies in
    bool m_targetIsAccess = false;
    int m_fieldPosition = 0; // FieldPosition
    QFile m_updateFile;

    QLabel *m_Label9[4] = {};
    QLineEdit *m_Text1[3] = {};
    QComboBox *m_cmbFieldType = nullptr;
    QListWidget *m_List2[4] = {};
    QPushButton *m_btnEndRecordset = nullptr;
    QPushButton *m_btnWriteChangesToFile = nullptr;
    QPushButton *m_btnNewRecordset = nullptr;
    QPushButton *m_btnNewField = nullptr;
};
