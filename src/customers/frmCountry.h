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

    bool newRecordPending() const;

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
    void deleteCountry();
    void saveNewCountry();
    void afterNewCountrySaved();
    bool reportRefusedCountry(const QString &description);
    void pasteFlag();
    void readFlagFromFile();
    void removeFlag();

    data::BoundDataSource m_countryRows;
    NewRecordOnLeavingKey *m_newCountry = nullptr;
    std::unique_ptr<ListedRecords> m_listedCountries; // the country list and its bookmarks
    std::unique_ptr<PictureCommands> m_flagCommands; // on the flag the data source binds

    QListWidget *m_countryList = nullptr; // List1
    QLineEdit *m_nameBox = nullptr; // Text2
    QLineEdit *m_currencyBox = nullptr; // Text3
    QLineEdit *m_exchangeRateBox = nullptr; // Text4
    QLineEdit *m_shortCodeBox = nullptr; // Text5, also the language code
    QLineEdit *m_phonePrefixBox = nullptr; // Text6
    QLineEdit *m_isoCodeBox = nullptr; // an extra field: the ISO 3166 code
    QLabel *m_flag = nullptr; // Picture1
    QAbstractButton *m_pasteFlagButton = nullptr; // btnPaste
    QAbstractButton *m_readFlagButton = nullptr; // btnOpen
    QAbstractButton *m_removeFlagButton = nullptr; // btnDeletePicture
    QAbstractButton *m_newButton = nullptr; // bNew
    QAbstractButton *m_deleteButton = nullptr; // bDelete
};
