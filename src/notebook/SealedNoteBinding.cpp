/*
 * Opens a stored note into the text box and seals the box's text again on the way out. show()
 * keeps the site name it opened the note for and whether the note was damaged, and isModified()
 * judges by both, so its answer belongs to the record shown last.
 */
#include "notebook/SealedNoteBinding.h"

#include "notebook/NotebookFile.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

namespace notebook {

SealedNoteBinding::SealedNoteBinding(QPlainTextEdit *box, Sources sources)
    : m_box(box)
    , m_sources(std::move(sources))
{
}

void SealedNoteBinding::show(const QVariant &value, bool hasRecord)
{
    m_hasRecord = hasRecord;
    m_damaged = false;
    m_shownSite = hasRecord ? m_sources.storedSite() : QString();
    QString text;
    const crypto::SealingKey *key = m_sources.key();
    if (hasRecord && key) {
        const OpenedNote opened = openStored(*key, value, m_shownSite);
        m_damaged = opened.damaged;
        text = opened.text;
    }
    if (!m_box) {
        return;
    }
    m_box->setReadOnly(m_damaged || !key);
    m_box->setPlaceholderText(
        m_damaged ? QCoreApplication::translate("SealedNoteBinding",
                                                "The notes of this site are damaged "
                                                "and cannot be shown.")
                  : QString());
    m_box->setPlainText(text);
    m_box->document()->setModified(false);
    if (m_sources.shown) {
        m_sources.shown(m_shownSite);
    }
}

QVariant SealedNoteBinding::value() const
{
    const crypto::SealingKey *key = m_sources.key();
    const QString text = m_box ? m_box->toPlainText() : QString();
    // An emptied box is stored as null, which openStored() reads back as an empty note.
    if (text.isEmpty() || !key) {
        return QVariant();
    }
    return sealedText(*key, text, m_sources.siteToStore());
}

bool SealedNoteBinding::isModified() const
{
    if (!m_box || !m_hasRecord || m_damaged || !m_sources.key()) {
        return false;
    }
    // An untouched note opened for "A" and about to be stored under "B" counts as modified, since
    // sealedText() takes the site name in.
    return m_box->document()->isModified() || m_sources.siteToStore() != m_shownSite;
}

} // namespace notebook
