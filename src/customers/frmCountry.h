#pragma once

#include "app/ChildWindow.h"
#include "data/BoundDataSource.h"

#include <memory>

class ListedRecords;
class NewRecordOnLeavingKey;
class PictureCommands;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QListWidget;

// The country register: the countries in table order on the left; on the right the country's
// name, currency, exchange rate, short code (also its language code), telephone prefix and
// ISO code, and its flag, which is pasted from the clipboard, read from a picture file or removed.
class frmCountry : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmCountry(Services &services, QWidget *parent = nullptr);

    data::BoundDataSource &rsCountry() { return m_rsCountry; }
    bool NewRecordPending() const;

protected:
    // Made by ChildWindow::create, which alone destroys it: its controls go before its
    // members.
    ~frmCountry() override;
    void loadData() override;
    void activate() override;
    void unloadData() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void onBDeleteClick();
    void saveNewCountry();
    void afterNewCountrySaved();
    bool reportRefusedCountry(const QString &description);
    void onBtnPasteClick();
    void onBtnOpenClick();
    void onBtnDeletePictureClick();

    data::BoundDataSource m_rsCountry;
    NewRecordOnLeavingKey *m_newCountry = nullptr;
    std::unique_ptr<ListedRecords> m_countries; // List1 and its RecordBookmarks
    std::unique_ptr<PictureCommands> m_flagCommands; // on the flag the data source binds

    QListWidget *m_List1 = nullptr;
    QLineEdit *m_Text2 = nullptr;
    QLineEdit *m_Text3 = nullptr;
    QLineEdit *m_Text4 = nullptr;
    QLineEdit *m_Text5 = nullptr;
    QLineEdit *m_Text6 = nullptr;
    QLineEdit *m_isoCode = nullptr; // an extra field: the ISO 3166 code
    QLabel *m_Picture1 = nullptr;
    QAbstractButton *m_btnPaste = nullptr;
    QAbstractButton *m_btnOpen = nullptr;
    QAbstractButton *m_btnDeletePicture = nullptr;
    QAbstractButton *m_bNew = nullptr;
    QAbstractButton *m_bDelete = nullptr;
};
