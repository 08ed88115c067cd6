#pragma once

#include "MdiFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTest>

// The main window on the demo database with one of the customer windows open from the
// navigation bar ("Customers" is group 2, item 5; "Country" group 2, item 10), active, so that
// focus moves as the user moves it.
struct CustomersFixture
{
    explicit CustomersFixture(int item)
    {
        if (!fixture.load()) {
            return;
        }
        window = fixture.choose(2, item);
        fixture.main->activateWindow();
        QApplication::setActiveWindow(fixture.main.get());
    }

    template<typename T = QWidget> T *control(const QString &name) const
    {
        return fixture.control<T>(name);
    }
    QListWidget *list() const { return control<QListWidget>(QStringLiteral("List1")); }
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row) {
            texts.append(list()->item(row)->text());
        }
        return texts;
    }
    // Makes the entry with this text current, as a click on it does.
    void choose(const QString &text) const
    {
        const QList<QListWidgetItem *> found = list()->findItems(text, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(text));
        list()->setCurrentItem(found.first());
    }
    // Moves the focus, as a click into another box does.
    static void focus(QWidget *widget)
    {
        widget->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    void click(const QString &button) const
    {
        auto *target = control<QAbstractButton>(button);
        QVERIFY2(target, qPrintable(button));
        target->click();
        QApplication::processEvents();
    }

    MdiFixture fixture;
    ChildWindow *window = nullptr;
};
