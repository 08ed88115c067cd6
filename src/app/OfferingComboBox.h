#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>

// An editable box whose list offers what the records already hold for it (the customer's
// e-mail for its electronic address, the company's phone for its contact): the offers are
// asked for each time the list opens, so they are those of the record shown, and choosing one
// only types it into the box.
class OfferingComboBox : public QComboBox
{
public:
    explicit OfferingComboBox(std::function<QStringList()> offers, QWidget *parent = nullptr)
        : QComboBox(parent)
        , m_offers(std::move(offers))
    {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        // Typing completes nothing: the offers are a list to pick from, not the only values.
        setCompleter(nullptr);
    }

    void showPopup() override
    {
        const QString typed = currentText();
        clear();
        for (const QString &offer : m_offers()) {
            if (!offer.trimmed().isEmpty()) {
                addItem(offer.trimmed());
            }
        }
        setCurrentIndex(findText(typed));
        setEditText(typed);
        QComboBox::showPopup();
    }

private:
    std::function<QStringList()> m_offers;
};
