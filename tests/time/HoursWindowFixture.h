#pragma once

#include "MdiFixture.h"

#include "data/Database.h"
#include "time/frmCodework.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

// The hours window opened from the navigation entry "Program Hours" of a main window on a
// temporary database, with helpers that drive its controls by name as a user would.
class HoursWindowFixture
{
public:
    explicit HoursWindowFixture(bool demo = true)
        : mdi(demo)
    {
    }

    // Runs program-made SQL with bound values on the file, for arranging rows whose texts
    // hold quotes.
    void insert(const QString &sql, const QVariantList &values) const
    {
        auto database = data::Database::OpenDatabase(mdi.database.file());
        database->execute(sql, values);
    }
    void addProject(const QString &project) const
    {
        insert(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (?)"), { project });
    }
    void addHours(const QString &project, const QString &date, const QString &from,
                  const QString &to, const QVariant &doneWhat = QVariant()) const
    {
        insert(QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, TimeTo, "
                              "DoneWhat) VALUES (?, ?, ?, ?, ?)"),
               { project, date, from, to, doneWhat });
    }

    // Loads the main window and opens the hours window; false when either failed.
    bool open()
    {
        if (!mdi.load()) {
            return false;
        }
        // The cast gives null both when no window came up and when it is of another class, so
        // open() reports either as false.
        window = qobject_cast<frmCodework *>(mdi.choose(2, 1));
        return window != nullptr;
    }

    template<typename T = QWidget> T *control(const QString &name) const
    {
        return findControl<T>(window, name);
    }
    QListWidget *list(const QString &name) const { return control<QListWidget>(name); }
    // Any list of the window: the project list, or a list over the lines of a model.
    QListView *view(const QString &name) const { return control<QListView>(name); }
    QLineEdit *edit(const QString &name) const { return control<QLineEdit>(name); }
    QAbstractButton *button(const QString &name) const { return control<QAbstractButton>(name); }
    QString text(const QString &name) const
    {
        if (auto *label = control<QLabel>(name)) {
            return label->text();
        }
        if (auto *box = edit(name)) {
            return box->displayText();
        }
        return QString();
    }

    // The line of a list as the list shows it, in the column it shows.
    static QModelIndex lineAt(const QListView *list, int row)
    {
        return list->model()->index(row, list->modelColumn());
    }
    static int lineCount(const QListView *list) { return list->model()->rowCount(); }
    int lineCount(const QString &name) const { return lineCount(view(name)); }
    static int currentLine(const QListView *list)
    {
        return list->currentIndex().isValid() ? list->currentIndex().row() : -1;
    }
    int currentLine(const QString &name) const { return currentLine(view(name)); }
    QString toolTip(const QString &name, int row) const
    {
        return lineAt(view(name), row).data(Qt::ToolTipRole).toString();
    }
    static QStringList lines(const QListView *list)
    {
        QStringList texts;
        for (int row = 0; row < lineCount(list); ++row) {
            texts.append(lineAt(list, row).data().toString());
        }
        return texts;
    }
    QStringList lines(const QString &name) const { return lines(view(name)); }
    // The texts of the selected lines, in the order of the list.
    QStringList selectedLines(const QString &name) const
    {
        const QListView *list = view(name);
        QStringList texts;
        for (int row = 0; row < lineCount(list); ++row) {
            if (list->selectionModel()->isSelected(lineAt(list, row))) {
                texts.append(lineAt(list, row).data().toString());
            }
        }
        return texts;
    }

    // Clicks a line of a list with the mouse.
    static void clickLine(QListView *list, int row)
    {
        const QModelIndex line = lineAt(list, row);
        QVERIFY(line.isValid());
        list->scrollTo(line);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(line).center());
    }
    void clickLine(const QString &name, int row) const { clickLine(view(name), row); }
    void chooseProject(const QString &project) const
    {
        const QList<QListWidgetItem *> found
            = list(QStringLiteral("List1"))->findItems(project, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        clickLine(list(QStringLiteral("List1")), list(QStringLiteral("List1"))->row(found.first()));
    }

    // Types into a box as the user would, after emptying it.
    void type(const QString &name, const QString &keys) const
    {
        QLineEdit *box = edit(name);
        QVERIFY(box);
        box->clear();
        // In a masked box keys fill the places from the cursor on, so typing starts at the first
        // one: "1212" becomes "12.12.____".
        box->setCursorPosition(0);
        QTest::keyClicks(box, keys);
    }
    void click(const QString &name) const
    {
        QAbstractButton *b = button(name);
        QVERIFY2(b, qPrintable(name));
        // click() does nothing on a disabled button but works on one whose tab is hidden, so tests
        // need not switch tabs first.
        b->click();
    }
    void showTab(int index) const
    {
        control<QTabWidget>(QStringLiteral("Tab1"))->setCurrentIndex(index);
    }

    QVariant scalar(const QString &sql) const { return mdi.database.scalar(sql); }
    int count(const QString &table) const
    {
        return scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }
    QStringList messageTitles() const { return mdi.services.messageTitles(); }
    QString lastMessage() const
    {
        return mdi.services.messages.isEmpty() ? QString() : mdi.services.messages.last().text;
    }

    MdiFixture mdi;
    // Not owned, and not cleared when the window closes; a test that closes the window has to
    // watch it with a QPointer.
    frmCodework *window = nullptr;
};
