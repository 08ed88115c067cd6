/*
 * Connects widgets to the columns of a data source through data::BoundValue. show() puts a
 * record's value into the widget and remembers it, isModified() compares the widget with what was
 * remembered, and value() reads back what the record is to get. The bindings do not own their
 * widgets: each holds a QPointer, and once the widget is destroyed it reports no change and
 * answers from what show() last recorded.
 */
#include "app/BoundControls.h"

#include "data/DateText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// A text-showing widget: modified when its text differs from the text it was given.
template<typename Widget, typename Get, typename Set> class TextBinding : public data::BoundValue
{
public:
    TextBinding(Widget *widget, Get get, Set set)
        : m_widget(widget)
        , m_get(get)
        , m_set(set)
    {
    }
    void show(const QVariant &value, bool) override
    {
        // Recorded before the widget is set, so a slot on its change signal that asks isModified()
        // compares with the new text. After "Bern" is shown, typing "Basel" counts as a change and
        // typing "Bern" again takes it back.
        m_shown = data::shownDateText(value);
        if (m_widget) {
            m_set(m_widget.data(), m_shown);
        }
    }
    QVariant value() const override { return m_widget ? m_get(m_widget.data()) : m_shown; }
    bool isModified() const override { return m_widget && m_get(m_widget.data()) != m_shown; }

private:
    QPointer<Widget> m_widget;
    Get m_get;
    Set m_set;
    QString m_shown;
};

template<typename Widget, typename Get, typename Set>
std::unique_ptr<data::BoundValue> textBinding(Widget *widget, Get get, Set set)
{
    return std::make_unique<TextBinding<Widget, Get, Set>>(widget, get, set);
}

class CheckBinding : public data::BoundValue
{
public:
    explicit CheckBinding(QCheckBox *box)
        : m_box(box)
    {
    }
    void show(const QVariant &value, bool) override
    {
        // A null value turns into false here, so an empty column shows as an unticked box and is
        // not a change by itself.
        m_shown = value.toBool();
        if (m_box) {
            m_box->setChecked(m_shown);
        }
    }
    QVariant value() const override { return m_box ? m_box->isChecked() : m_shown; }
    bool isModified() const override { return m_box && m_box->isChecked() != m_shown; }

private:
    QPointer<QCheckBox> m_box;
    bool m_shown = false;
};

// For display only: it never reports a change, and value() gives back the bytes as they came, even
// when they do not decode as a picture and the label is cleared.
class PictureBinding : public data::BoundValue
{
public:
    explicit PictureBinding(QLabel *label)
        : m_label(label)
    {
    }
    void show(const QVariant &value, bool) override
    {
        m_bytes = value.toByteArray();
        if (!m_label) {
            return;
        }
        QPixmap picture;
        if (!m_bytes.isEmpty() && picture.loadFromData(m_bytes)) {
            m_label->setPixmap(picture);
        } else {
            m_label->clear();
        }
    }
    QVariant value() const override { return m_bytes; }
    bool isModified() const override { return false; }

private:
    QPointer<QLabel> m_label;
    QByteArray m_bytes;
};

// A box that shows its column in a form for reading and gives the record a stored form of what
// it holds: modified when the stored form of the box's text differs from the value shown.
class FormattedBinding : public data::BoundValue
{
public:
    FormattedBinding(QLineEdit *edit, TextForm shownForm, TextForm storedForm)
        : m_edit(edit)
        , m_shownForm(std::move(shownForm))
        , m_storedForm(std::move(storedForm))
    {
    }
    void show(const QVariant &value, bool) override
    {
        // The stored form, not the raw value, is what isModified() compares with: a column holding
        // "AB12 34" whose stored form is "AB1234" is not changed just by being shown. This needs a
        // storedForm that undoes shownForm, and for null values both have to keep an empty text
        // empty.
        m_stored = value.isNull() ? QString() : m_storedForm(value.toString());
        if (m_edit) {
            m_edit->setText(m_shownForm(value.isNull() ? QString() : value.toString()));
        }
    }
    QVariant value() const override { return m_edit ? m_storedForm(m_edit->text()) : m_stored; }
    bool isModified() const override { return m_edit && m_storedForm(m_edit->text()) != m_stored; }

private:
    QPointer<QLineEdit> m_edit;
    TextForm m_shownForm;
    TextForm m_storedForm;
    QString m_stored;
};

} // namespace

std::unique_ptr<data::BoundValue> boundValue(QLineEdit *edit)
{
    return textBinding(
        edit, [](QLineEdit *w) { return w->text(); },
        [](QLineEdit *w, const QString &text) { w->setText(text); });
}

std::unique_ptr<data::BoundValue> boundValue(QPlainTextEdit *edit)
{
    return textBinding(
        edit, [](QPlainTextEdit *w) { return w->toPlainText(); },
        [](QPlainTextEdit *w, const QString &text) { w->setPlainText(text); });
}

std::unique_ptr<data::BoundValue> boundValue(QTextEdit *edit)
{
    return textBinding(
        edit, [](QTextEdit *w) { return w->toPlainText(); },
        [](QTextEdit *w, const QString &text) { w->setPlainText(text); });
}

std::unique_ptr<data::BoundValue> boundValue(QCheckBox *box)
{
    return std::make_unique<CheckBinding>(box);
}

std::unique_ptr<data::BoundValue> boundValue(QComboBox *combo)
{
    return textBinding(
        combo, [](QComboBox *w) { return w->currentText(); },
        [](QComboBox *w, const QString &text) {
            // setEditText() has no effect on a box that is not editable, so there the item with
            // exactly this text is chosen; if there is none, findText() gives -1 and nothing is
            // selected.
            if (w->isEditable()) {
                w->setEditText(text);
            } else {
                w->setCurrentIndex(w->findText(text));
            }
        });
}

namespace {

// Keeps three things from show(): the value as it came, its trimmed text to look up among the
// items, and the code the combo box reports afterwards, which is the mark for later changes.
class CodeBinding : public data::BoundValue
{
public:
    explicit CodeBinding(QComboBox *combo)
        : m_combo(combo)
    {
    }
    void show(const QVariant &value, bool) override
    {
        m_storedValue = value;
        m_stored = value.isNull() ? QString() : value.toString().trimmed();
        if (!m_combo) {
            m_shown = m_stored;
            return;
        }
        const int index = m_combo->findData(m_stored);
        if (index >= 0) {
            m_combo->setCurrentIndex(index);
        } else if (m_combo->isEditable()) {
            // Comes before setEditText() because clearing the index also clears the text; with no
            // current item, current() takes the text itself as the code.
            m_combo->setCurrentIndex(-1);
            m_combo->setEditText(m_stored);
        } else {
            // With items "A" and "B" and the column holding "X", "A" is displayed and becomes
            // m_shown: isModified() stays false and value() still gives "X". Choosing "B" gives
            // "B".
            m_combo->setCurrentIndex(m_combo->count() > 0 ? 0 : -1);
        }
        m_shown = current();
    }
    QVariant value() const override
    {
        const QString code = m_combo ? current() : m_stored;
        // What was shown and not changed is written back as it was kept.
        return code == m_shown ? m_storedValue : QVariant(code);
    }
    bool isModified() const override { return m_combo && current() != m_shown; }

private:
    QString current() const
    {
        // Typing in an editable box can leave the index on the item chosen before, so the index
        // counts only while the text is still that item's. With "Switzerland" kept as "CH",
        // choosing it gives "CH"; typing "XY " over it gives "XY".
        const int index = m_combo->currentIndex();
        if (index >= 0
            && (!m_combo->isEditable() || m_combo->currentText() == m_combo->itemText(index))) {
            return m_combo->itemData(index).toString();
        }
        return m_combo->currentText().trimmed();
    }

    QPointer<QComboBox> m_combo;
    QVariant m_storedValue;
    QString m_stored;
    QString m_shown;
};

} // namespace

std::unique_ptr<data::BoundValue> boundCode(QComboBox *combo)
{
    return std::make_unique<CodeBinding>(combo);
}

std::unique_ptr<data::BoundValue> boundPicture(QLabel *label)
{
    return std::make_unique<PictureBinding>(label);
}

std::unique_ptr<data::BoundValue> boundFormatted(QLineEdit *edit, TextForm shownForm,
                                                 TextForm storedForm)
{
    return std::make_unique<FormattedBinding>(edit, std::move(shownForm), std::move(storedForm));
}
