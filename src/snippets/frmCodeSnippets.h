#pragma once

#include "app/ChildWindow.h"
#include "app/RecordList.h"
#include "data/BoundDataSource.h"
#include "data/Recordset.h"
#include "snippets/Snippet.h"

#include <memory>

class NewRecordOnLeavingKey;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class SnippetStore;

// The snippet library: choose a code type, see its snippets as a sorted list of titles, and
// read, edit, create, delete, copy, print and search them. The title box is the key box of the
// new-record pattern: a new snippet is saved when the title box is left.
class frmCodeSnippets : public ChildWindow
{
    Q_OBJECT
public:
    // Made with ChildWindow::create, which alone destroys it.
    explicit frmCodeSnippets(Services &services, QWidget *parent = nullptr);

    // The library's data source, which the snippet search reads and moves.
    data::BoundDataSource &rsCodeSnippet() { return m_rsCodeSnippet; }
    bool newRecordPending() const;
    int selectedListIndex() const { return m_selectedListIndex; }

protected:
    ~frmCodeSnippets() override;
    void loadData() override;
    void activate() override;
    void unloadData() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createButtons();
    void fillCodeTypes();
    void selectCodeType();
    void fillTitleList();
    // A snippet was added (+1) or deleted (-1): both labels count anew.
    void countChanged(int by);
    void saveNewSnippet();
    // The snippet as the boxes show it: the chosen type, the title, the author and the code.
    Snippet shownSnippet() const;
    // The list's tool tip for the pointer at this height in the list's viewport (pixels).
    void updateListToolTip(int y);

    void onCodeTypeChosen();
    void onTitleChosen(QListWidgetItem *item);
    void onBtnNewClick();
    void onBtnDeleteClick();
    void onBtnCopyClick();
    void onBtnPrintClick();
    void onFrmSearchClick();

    std::unique_ptr<SnippetStore> m_store;
    data::BoundDataSource m_rsCodeSnippet;
    RecordList m_titleEntries; // RecordBookmarks
    int m_selectedListIndex = 0; // SelectedListIndex
    // LastToolTipRow; none yet, so that the first row pointed at shows its title too.
    int m_lastToolTipRow = -1;

    QComboBox *m_codeTypeBox = nullptr; // cmbCodeType
    int m_total = 0; // the snippets of every type, as Label1(0) counts them
    QLabel *m_totalLabel = nullptr; // Label1(0)
    QLabel *m_typeLabel = nullptr; // Label1(1)
    QListWidget *m_titleListBox = nullptr; // List1
    QLineEdit *m_titleBox = nullptr; // Text2
    QLineEdit *m_authorBox = nullptr; // Text3
    QPlainTextEdit *m_codeBox = nullptr; // Text1
    NewRecordOnLeavingKey *m_newSnippet = nullptr;
};
