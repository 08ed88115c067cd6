#pragma once

#include "mail/MailLog.h"

#include <QDialog>

#include <memory>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QTextEdit;
class Services;

// The mail window: recipients, subject and the message with the company's signature under it.
// Send hands the mail to the transport; only a mail that left is written to the mail log and
// closes the window. A refused mail shows the transport's reason and keeps what was typed; a
// window with something typed is not closed without sending unless the user says so. A caller
// may fill the mail beforehand (a draft) and give it files, which the window names and the mail
// carries; the mail log keeps their names.
class frmEmail : public QDialog
{
    Q_OBJECT
public:
    explicit frmEmail(Services &services, QWidget *parent = nullptr);
    ~frmEmail() override;

    // Opens the window's mail log (and through it its connection); on failure reports
    // "LoadForm" and returns false.
    bool load();
    // The recipients box, as callers fill it before showing the window.
    void setRecipients(const QString &text);

    // A file the mail carries: where it lies, and the name the recipient sees (its own when
    // empty).
    struct File
    {
        QString path;
        QString name;
    };
    // What a caller puts into the mail before the user sees it: the recipients, the subject, a
    // text above the signature and the files it carries.
    struct Draft
    {
        QString recipients;
        QString subject;
        QString text;
        QList<File> files;
    };
    void setDraft(const Draft &draft);

    QPlainTextEdit *Text1(int index) const;
    QTextEdit *RichText1() const { return m_messageBox; }
    // Whether the last Send found the mail left (for callers and tests).
    bool mailSent() const { return m_sent; }

    // The whole round for callers: load, the recipients, shown modally until it closes.
    static void open(Services &services, QWidget *parent, const QString &recipients);
    // The same with a draft; true when the mail was sent.
    static bool open(Services &services, QWidget *parent, const Draft &draft);

public slots:
    void onBtnSendClick();
    // Escape, the close box and Send without recipients: when something was typed, asks
    // whether to close without sending (No the default).
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void showSignature();
    void unloadData();
    bool somethingTyped() const;

    Services &m_services;
    std::unique_ptr<mail::MailLog> m_mailLog;
    bool m_signatureShown = false;
    bool m_sent = false;
    QString m_givenRecipients;
    QString m_givenMessage; // the message as shown: empty lines over the signature
    QString m_givenText; // the draft's text above the signature
    QString m_givenSubject;
    QList<File> m_files;

    QPlainTextEdit *m_to = nullptr; // Text1(0)
    QPlainTextEdit *m_subject = nullptr; // Text1(1)
    QTextEdit *m_messageBox = nullptr;
    QLabel *m_filesLabel = nullptr;
    QAbstractButton *m_btnSend = nullptr;
};
