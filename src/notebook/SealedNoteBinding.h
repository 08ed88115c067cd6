#pragma once

#include "data/BoundDataSource.h"

#include <QPointer>

#include <functional>

class QPlainTextEdit;

namespace crypto {
class SealingKey;
}

namespace notebook {

// The notes box bound to the Password column: it shows the stored note opened with the
// notebook's key and gives back the note sealed for the site it will be stored under. A note
// that does not open is shown as damaged, never as its bytes, and is never written over from
// the box. A renamed site counts as a change, so its note is sealed again under the new name.
class SealedNoteBinding : public data::BoundValue
{
public:
    struct Sources
    {
        std::function<const crypto::SealingKey *()> key;
        // The site name stored in the record being shown.
        std::function<QString()> storedSite;
        // The site name the record will be saved with.
        std::function<QString()> siteToStore;
        // Told the stored name of the site whose notes the box shows now (empty for none, or
        // for a new site); may be empty.
        std::function<void(const QString &site)> shown;
    };

    SealedNoteBinding(QPlainTextEdit *box, Sources sources);

    void show(const QVariant &value, bool hasRecord) override;
    QVariant value() const override;
    bool isModified() const override;
    bool isDamaged() const { return m_damaged; }

private:
    QPointer<QPlainTextEdit> m_box;
    Sources m_sources;
    QString m_shownSite;
    bool m_hasRecord = false;
    bool m_damaged = false;
};

} // namespace notebook
