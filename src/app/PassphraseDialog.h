#pragma once

#include "app/Services.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// A hint of how hard a passphrase is to guess, from its length and the kinds of characters in
// it: "Weak", "Fair", "Good" or "Strong", with a word on what would make it stronger.
QString passphraseStrengthHint(const QString &passphrase);

// The notebook's passphrase box. To unlock it asks once; for a new passphrase it asks twice,
// shows the strength hint as the user types and takes the passphrase only when both agree.
class PassphraseDialog : public QDialog
{
    Q_OBJECT
public:
    PassphraseDialog(Services::PassphraseRequest request, QWidget *parent = nullptr);

    QString passphrase() const;
    // Shows the box modally; nothing when the user cancels.
    static std::optional<QString> ask(QWidget *parent, Services::PassphraseRequest request);

private:
    void updateState();

    bool m_twice;
    QLineEdit *m_first = nullptr;
    QLineEdit *m_second = nullptr;
    QLabel *m_hint = nullptr;
    QPushButton *m_ok = nullptr;
};
