#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary program folder holding a new Codework.mdb (reference rows, and demo rows when
// asked). The folder and everything in it go away with the object.
class TempDatabase
{
public:
    explicit TempDatabase(bool demo = false);
    bool isValid() const { return m_folder.isValid(); }
    QString folder() const { return m_folder.path(); }
    QString file() const { return m_folder.filePath(QStringLiteral("Codework.mdb")); }
    // Runs SQL directly on the file (for arranging and checking, outside the program's code).
    void exec(const QString &sql) const;
    QVariant scalar(const QString &sql) const;
    // A text as an SQL literal, its quotes doubled, for arranging rows with exec.
    static QString literal(const QString &text);
    // Copies the shipped document templates into the program folder, as the set-up does.
    void installTemplates() const;
    // Damages the file as a failing disk might: an index added for the purpose is overwritten
    // on disk. The file still opens and reads; the engine's integrity check finds the damage.
    void damageAnIndex() const;
    // A digest of the file's bytes, to show that a failure changed nothing.
    QByteArray digest() const;

private:
    QTemporaryDir m_folder;
};
