/*
 * Binds a rich text box to a stored mail text. Stored text goes through showStoredMailContents
 * into the box's document, and an edited document comes back through storedMailContents as HTML.
 */
#include "app/MailContents.h"

#include "app/RtfText.h"

#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>

namespace {

class MailContentsBinding : public data::BoundValue
{
public:
    explicit MailContentsBinding(QTextEdit *edit)
        : m_edit(edit)
    {
        // Any change counts, typed or set by the program; showing a record is not one.
        QObject::connect(edit, &QTextEdit::textChanged, edit, [this] {
            if (!m_showing) {
                m_changed = true;
            }
        });
    }
    void show(const QVariant &value, bool) override
    {
        // Kept as it came, so that value() can return an unedited record unchanged instead of
        // turning its RTF or plain text into HTML.
        m_shown = value;
        m_changed = false;
        if (m_edit) {
            // Filling the document fires textChanged; without this flag each record shown would
            // count as edited.
            m_showing = true;
            showStoredMailContents(value.toString(), *m_edit->document());
            m_showing = false;
        }
    }
    QVariant value() const override
    {
        return isModified() ? QVariant(storedMailContents(*m_edit->document())) : m_shown;
    }
    bool isModified() const override { return m_edit && m_changed; }

private:
    QPointer<QTextEdit> m_edit;
    QVariant m_shown;
    bool m_changed = false;
    bool m_showing = false;
};

} // namespace

QString storedMailContents(const QTextDocument &document)
{
    return document.toHtml();
}

void showStoredMailContents(const QString &stored, QTextDocument &document)
{
    if (isRtf(stored)) {
        readRtf(stored, document);
    } else if (stored.trimmed().startsWith(QLatin1Char('<')) && Qt::mightBeRichText(stored)) {
        // Both tests must pass: text that only mentions a tag further on, such as "Use <b> here",
        // stays plain and shows its tags.
        document.setHtml(stored);
    } else {
        document.setPlainText(stored);
    }
}

std::unique_ptr<data::BoundValue> boundMailContents(QTextEdit *edit)
{
    return std::make_unique<MailContentsBinding>(edit);
}
