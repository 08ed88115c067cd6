#pragma once

#include "data/BoundDataSource.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class Services;

// The snippet search: finds the snippets of the library's current recordset whose title holds
// the search text, and on "Show Selection" moves the library's data source to the one chosen.
// "Search in code too" also looks in the snippets' code; "Match case" (off at first) tells
// upper from lower case. Enter in the search text searches. A modal window without a
// connection of its own.
class frmSearchCode : public QDialog
{
    Q_OBJECT
public:
    frmSearchCode(Services &services, data::BoundDataSource &rsCodeSnippet,
                  QWidget *parent = nullptr);

    // What the Search button does.
    void search();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void onBtnShowSelectionClick();

    Services &m_services;
    data::BoundDataSource &m_rsCodeSnippet;
    QVector<data::Bookmark> m_foundBookmarks; // FoundBookmarks

    QLineEdit *m_searchTextBox = nullptr; // txtSearch
    QCheckBox *m_inCodeTooBox = nullptr; // chkSearchCode
    QCheckBox *m_matchCaseBox = nullptr; // chkMatchCase
    QListWidget *m_foundListBox = nullptr; // List1
};
