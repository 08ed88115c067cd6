#include "app/ExtraFieldBox.h"

#include "app/Skip.h"
#include "data/Database.h"
#include "data/ExtraFields.h"

#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPointer>

namespace detail {

struct ExtraFieldGroup
{
    struct Box
    {
        QPointer<QLineEdit> edit; // the window's controls go before its data source
        QString field;
    };

    ExtraFieldGroup(data::BoundDataSource &dataSource, const QString &ownerName, bool isKeyed)
        : source(dataSource)
        , owner(ownerName)
        , keyed(isKeyed)
    {
    }

    bool anyBoxLeft() const
    {
        for (const Box &box : boxes) {
            if (box.edit) {
                return true;
            }
        }
        return false;
    }

    data::BoundDataSource &source;
    QString owner;
    bool keyed = true;
    QList<Box> boxes;
    bool hasRecord = false;
    QString key;
};

} // namespace detail

namespace {

using detail::ExtraFieldGroup;

class ExtraFieldsValue : public data::BoundValue
{
public:
    explicit ExtraFieldsValue(std::shared_ptr<ExtraFieldGroup> group)
        : m_group(std::move(group))
    {
    }

    void show(const QVariant &value, bool hasRecord) override
    {
        m_shown = value;
        // The source blanks its controls as it closes, after the window's controls went.
        if (!m_group->anyBoxLeft()) {
            return;
        }
        ExtraFieldGroup &group = *m_group;
        group.hasRecord = hasRecord && (!group.keyed || !value.isNull());
        group.key = group.keyed ? value.toString() : QString();
        QHash<QString, QString> kept;
        if (group.hasRecord) {
            skip(
                [&] { kept = data::extraFields(group.source.database(), group.owner, group.key); });
        }
        for (const ExtraFieldGroup::Box &box : std::as_const(group.boxes)) {
            if (box.edit) {
                box.edit->setText(kept.value(box.field));
                box.edit->setModified(false);
            }
        }
    }
    // A new record's key is known once it is saved, and a renamed record's fields follow it: what
    // was typed for the record is kept under the key it was written with.
    void written(data::Database &database, const QVariant &value) override
    {
        ExtraFieldGroup &group = *m_group;
        if (!group.keyed || value.isNull()) {
            return;
        }
        const QString key = value.toString();
        if (group.hasRecord && key != group.key) {
            data::renameExtraFields(database, group.owner, group.key, key);
        }
        group.hasRecord = true;
        group.key = key;
        for (const ExtraFieldGroup::Box &box : std::as_const(group.boxes)) {
            if (box.edit && box.edit->isModified()) {
                data::setExtraField(database, group.owner, key, box.field, box.edit->text());
                box.edit->setModified(false);
            }
        }
    }
    // The key column's value as it was shown: the record is never changed through these boxes.
    QVariant value() const override { return m_shown; }
    bool isModified() const override { return false; }
    bool writesColumn() const override { return false; }

private:
    std::shared_ptr<ExtraFieldGroup> m_group;
    QVariant m_shown;
};

} // namespace

ExtraFieldBoxes::ExtraFieldBoxes(data::BoundDataSource &source, const QString &keyColumn,
                                 const QString &owner, bool keyed)
    : m_group(std::make_shared<ExtraFieldGroup>(source, owner, keyed))
{
    source.bind(std::make_unique<ExtraFieldsValue>(m_group), keyColumn);
}

void ExtraFieldBoxes::add(QLineEdit *edit, const QString &field)
{
    m_group->boxes.append({ edit, field });
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, field, group = m_group] {
        // A record not saved yet has no key to keep the field under.
        if (!edit->isModified() || !group->hasRecord) {
            return;
        }
        skip([&] {
            data::setExtraField(group->source.database(), group->owner, group->key, field,
                                edit->text());
            edit->setModified(false);
        });
    });
}
