#pragma once

#include "app/ChildWindow.h"
#include "app/RecordList.h"
#include "data/BoundDataSource.h"
#include "mail/MailLog.h"

#include <memory>

class QAbstractButton;
class QListWidget;
class QListWidgetItem;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

// The mail log: the mails sent listed by date and time; the chosen one's recipients, subject
// and message, editable and written back when another is chosen; and Re-send, which sends the
// shown mail again, once the user says so, and logs it as a new row once it has left, listed
// at once.
class frmMassMail : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmMassMail(Services &services, QWidget *parent = nullptr);

    data::BoundDataSource &rsMassMail() { return m_rsMassMail; }

protected:
    ~frmMassMail() override;
    void loadData() override;
    void activate() override;
    void unloadData() override;

private:
    void createControls();
    void FillMailList();
    void onMailChosen(QListWidgetItem *item);
    void onBtnReSendClick();
    void showNewLogRow(data::Bookmark row);

    data::BoundDataSource m_rsMassMail;
    // The window's own mail log: the company record (the sender) and the log rows that
    // re-sending appends, apart from the shown rows.
    std::unique_ptr<mail::MailLog> m_mailLog;
    RecordList m_mails; // MailBookmarks

    QListWidget *m_mailList = nullptr;
    QPlainTextEdit *m_to = nullptr; // Text1(0)
    QPlainTextEdit *m_subject = nullptr; // Text1(1)
    QLineEdit *m_attachments = nullptr; // the names of the files the mail carried
    QTextEdit *m_messageBox = nullptr;
    QAbstractButton *m_btnReSend = nullptr;
};
