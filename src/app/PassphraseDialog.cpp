/*
 * Rates a passphrase with a rough estimate of its guessing work in bits, and asks for one in a
 * modal box that takes it once to unlock or twice when a new one is set. The constructor builds
 * the fields the request needs, and every edit then runs updateState(), which refreshes the hint
 * and decides whether OK can be pressed. ask() ties these together: it runs the box and hands back
 * the text only after OK.
 */
#include "app/PassphraseDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

QString passphraseStrengthHint(const QString &passphrase)
{
    // An empty field gets no verdict, which also keeps the pool below from being 0 when its
    // logarithm is taken.
    if (passphrase.isEmpty()) {
        return QString();
    }
    bool lower = false;
    bool upper = false;
    bool digit = false;
    bool other = false;
    for (const QChar c : passphrase) {
        lower = lower || c.isLower();
        upper = upper || c.isUpper();
        digit = digit || c.isDigit();
        // Whatever is no cased letter or digit lands here, blanks included, so a phrase of
        // lower-case words has a pool of 26 + 33 = 59.
        other = other || !(c.isLower() || c.isUpper() || c.isDigit());
    }
    const int pool = (lower ? 26 : 0) + (upper ? 26 : 0) + (digit ? 10 : 0) + (other ? 33 : 0);
    // Guessing work for random characters, at most; a phrase of words is guessed word by word,
    // at about 13 bits a word as for words drawn from a list of several thousand.
    double bits = passphrase.size() * std::log2(double(pool));
    // Empty parts are skipped, so doubled or outer blanks do not count as words. Four lower-case
    // words of 28 characters in all come to about 165 bits by characters but 4 * 13 = 52 by words,
    // hence "Fair"; a fifth word gives 65 and "Good". A single word is not capped.
    const qsizetype words = passphrase.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    if (words >= 2) {
        // The smaller estimate wins: "a b" keeps its 18 bits or so by characters instead of rising
        // to 26.
        bits = std::min(bits, 13.0 * double(words));
    }
    if (bits < 45) {
        return QCoreApplication::translate("PassphraseDialog",
                                           "Weak: use more words or characters.");
    }
    if (bits < 65) {
        return QCoreApplication::translate("PassphraseDialog",
                                           "Fair: a few more words would make it hard to guess.");
    }
    if (bits < 90) {
        return QCoreApplication::translate("PassphraseDialog", "Good.");
    }
    return QCoreApplication::translate("PassphraseDialog", "Strong.");
}

PassphraseDialog::PassphraseDialog(Services::PassphraseRequest request, QWidget *parent)
    : QDialog(parent)
    , m_twice(request != Services::PassphraseRequest::Unlock)
{
    setObjectName(QStringLiteral("frmPassphrase"));
    setWindowTitle(request == Services::PassphraseRequest::Change
                       ? QCoreApplication::translate("PassphraseDialog", "Change Passphrase")
                       : QCoreApplication::translate("PassphraseDialog", "Passwords"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(this);
    intro->setWordWrap(true);
    switch (request) {
    case Services::PassphraseRequest::Unlock:
        intro->setText(QCoreApplication::translate("PassphraseDialog",
                                                   "Type the passphrase of the notebook."));
        break;
    case Services::PassphraseRequest::Choose:
        intro->setText(
            QCoreApplication::translate("PassphraseDialog",
                                        "Choose a passphrase for the notebook. Its notes are kept "
                                        "encrypted under it; without it they cannot be read."));
        break;
    case Services::PassphraseRequest::Change:
        intro->setText(QCoreApplication::translate("PassphraseDialog",
                                                   "Type the new passphrase of the notebook."));
        break;
    }
    layout->addWidget(intro);
    auto *form = new QFormLayout;
    m_first = new QLineEdit(this);
    m_first->setObjectName(QStringLiteral("txtPassphrase"));
    m_first->setEchoMode(QLineEdit::Password);
    form->addRow(QCoreApplication::translate("PassphraseDialog", "Passphrase:"), m_first);
    // When unlocking, m_second and m_hint stay null; updateState() relies on m_twice to keep away
    // from them.
    if (m_twice) {
        m_second = new QLineEdit(this);
        m_second->setObjectName(QStringLiteral("txtRepeat"));
        m_second->setEchoMode(QLineEdit::Password);
        form->addRow(QCoreApplication::translate("PassphraseDialog", "Once more:"), m_second);
        m_hint = new QLabel(this);
        m_hint->setObjectName(QStringLiteral("lblStrength"));
        form->addRow(QCoreApplication::translate("PassphraseDialog", "Strength:"), m_hint);
    }
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_first, &QLineEdit::textChanged, this, &PassphraseDialog::updateState);
    if (m_second) {
        connect(m_second, &QLineEdit::textChanged, this, &PassphraseDialog::updateState);
    }
    setMinimumWidth(380);
    // Sets the first state by hand, as no text has changed yet: OK starts disabled. It has to come
    // after m_ok and the fields are made.
    updateState();
}

QString PassphraseDialog::passphrase() const
{
    // The text is handed over exactly as typed, with outer blanks kept.
    return m_first->text();
}

void PassphraseDialog::updateState()
{
    const QString first = m_first->text();
    if (!m_twice) {
        m_ok->setEnabled(!first.isEmpty());
        return;
    }
    QString hint = passphraseStrengthHint(first);
    // The mismatch is mentioned only once something stands in the second field, so the user is not
    // scolded while still typing the first.
    if (!m_second->text().isEmpty() && m_second->text() != first) {
        hint += QCoreApplication::translate("PassphraseDialog", " The two do not agree.");
    }
    m_hint->setText(hint);
    m_ok->setEnabled(!first.isEmpty() && m_second->text() == first);
}

std::optional<QString> PassphraseDialog::ask(QWidget *parent, Services::PassphraseRequest request)
{
    // The box lives only for this call, so the passphrase is copied out before it goes.
    PassphraseDialog dialog(request, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.passphrase();
}
