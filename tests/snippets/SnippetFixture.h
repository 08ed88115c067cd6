/*
 * Builds the snippet library window over a fresh database for the tests and offers short ways to
 * reach its controls. The constructor inserts the given snippets with SQL before the main window
 * loads, then opens the library through the menu. The helpers find a control by name on each call,
 * so they follow the window that is open at that moment.
 */
#pragma once

#include "MdiFixture.h"

#include "snippets/Snippet.h"
#include "snippets/frmCodeSnippets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringList>

#include <memory>

// The snippet library opened on a database without demo rows, holding the snippets a test
// arranged (rowid order is the order given).
struct SnippetFixture
{
    explicit SnippetFixture(const QList<Snippet> &snippets)
        : mdi(std::make_unique<MdiFixture>(false))
    {
        for (const Snippet &snippet : snippets) {
            // The arg() call with several strings fills the markers in one pass, so a percent sign
            // inside a snippet is not taken for another marker.
            mdi->database.exec(
                QStringLiteral("INSERT INTO CodeSnippet (CodeType, CodeText, Author, CodeSnippet) "
                               "VALUES ('%1', '%2', '%3', '%4')")
                    .arg(quoted(snippet.codeType), quoted(snippet.title), quoted(snippet.author),
                         quoted(snippet.code)));
        }
        // When loading fails the window stays null, which tests check before they use it.
        if (mdi->load()) {
            window = qobject_cast<frmCodeSnippets *>(mdi->choose(1, 1));
        }
    }

    // Doubles single quotes for SQL, so O'Caml becomes O''Caml; the parameter is a copy, and the
    // caller's string stays unchanged.
    static QString quoted(QString text) { return text.replace(u'\'', QStringLiteral("''")); }

    template<typename T> T *control(const QString &name) const { return mdi->control<T>(name); }
    QComboBox *types() const { return control<QComboBox>(QStringLiteral("cmbCodeType")); }
    QListWidget *titles() const { return control<QListWidget>(QStringLiteral("List1")); }
    QLineEdit *title() const { return control<QLineEdit>(QStringLiteral("Text2")); }
    QLineEdit *author() const { return control<QLineEdit>(QStringLiteral("Text3")); }
    QPlainTextEdit *code() const { return control<QPlainTextEdit>(QStringLiteral("Text1")); }
    QString label(int index) const
    {
        return control<QLabel>(QStringLiteral("Label1(%1)").arg(index))->text();
    }

    // Picks the code type as a click on its entry does; false when the combo has no such entry.
    bool chooseType(const QString &type) const
    {
        const int index = types()->findText(type, Qt::MatchExactly);
        if (index < 0) {
            return false;
        }
        types()->setCurrentIndex(index);
        // Setting the index from code does not emit activated(), so the signal a user's choice
        // would give is sent by hand.
        emit types()->activated(index);
        return true;
    }
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < titles()->count(); ++row) {
            texts.append(titles()->item(row)->text());
        }
        return texts;
    }
    // Clicks the entry at this position.
    void click(int row) const
    {
        QListWidgetItem *item = titles()->item(row);
        titles()->setCurrentItem(item);
        emit titles()->itemClicked(item);
    }

    std::unique_ptr<MdiFixture> mdi;
    // Not owned here; a test that reopens the library must store the new pointer.
    frmCodeSnippets *window = nullptr;
};
