#include "app/ExtraFieldBox.h"

#include "app/Skip.h"
#include "data/Database.h"
#include "data/ExtraFields.h"

#include <QLineEdit>
#include <QPointer>

namespace {

struct ExtraFieldState
{
    std::function<QString()> databaseFile;
    QString owner;
    QString field;
    bool keyed = true;
    bool hasRecord = false;
    QString key;
};

class ExtraFieldValue : public data::BoundValue
{
public:
    ExtraFieldValue(QLineEdit *edit, std::shared_ptr<ExtraFieldState> state)
        : m_edit(edit)
        , m_state(std::move(state))
    {
    }

    void show(const QVariant &value, bool hasRecord) override
    {
        m_shown = value;
        // The window's controls go before its data source, which blanks them as it closes.
        if (!m_edit) {
            return;
        }
        m_state->hasRecord = hasRecord && (!m_state->keyed || !value.isNull());
        m_state->key = m_state->keyed ? value.toString() : QString();
        QString text;
        if (m_state->hasRecord) {
            skip([&] {
                auto database = data::Database::OpenDatabase(m_state->databaseFile());
                text = data::extraField(*database, m_state->owner, m_state->key, m_state->field);
            });
        }
        m_edit->setText(text);
        m_edit->setModified(false);
    }
    // A new record's key is known once it is saved, and a renamed record's fields follow it: what
    // was typed for the record is kept under the key it was written with.
    void written(data::Database &database, const QVariant &value) override
    {
        if (!m_state->keyed || value.isNull()) {
            return;
        }
        const QString key = value.toString();
        if (m_state->hasRecord && key != m_state->key) {
            data::renameExtraFields(database, m_state->owner, m_state->key, key);
        }
        m_state->hasRecord = true;
        m_state->key = key;
        if (m_edit && m_edit->isModified()) {
            data::setExtraField(database, m_state->owner, key, m_state->field, m_edit->text());
            m_edit->setModified(false);
        }
    }
    // The key column's value as it was shown: the record is never changed through this box.
    QVariant value() const override { return m_shown; }
    bool isModified() const override { return false; }
    bool writesColumn() const override { return false; }

private:
    QPointer<QLineEdit> m_edit;
    std::shared_ptr<ExtraFieldState> m_state;
    QVariant m_shown;
};

} // namespace

std::unique_ptr<data::BoundValue> boundExtraField(QLineEdit *edit,
                                                  std::function<QString()> databaseFile,
                                                  const QString &owner, const QString &field,
                                                  bool keyed)
{
    auto state = std::make_shared<ExtraFieldState>();
    state->databaseFile = std::move(databaseFile);
    state->owner = owner;
    state->field = field;
    state->keyed = keyed;
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, state] {
        // A record not saved yet has no key to keep the field under.
        if (!edit->isModified() || !state->hasRecord) {
            return;
        }
        skip([&] {
            auto database = data::Database::OpenDatabase(state->databaseFile());
            data::setExtraField(*database, state->owner, state->key, state->field, edit->text());
            edit->setModified(false);
        });
    });
    return std::make_unique<ExtraFieldValue>(edit, state);
}
