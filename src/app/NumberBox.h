#pragma once

#include "data/BoundDataSource.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QLineEdit;

// What a number box takes: a whole number or not, and its range.
struct NumberRule
{
    QString kind; // what the box wants, for the message: "a percentage"
    bool whole = false;
    double lowest = 0;
    double highest = 0;

    static NumberRule percentage();
    static NumberRule amount();
    static NumberRule days();
    static NumberRule invoiceNumber();
};

// Why the text does not fit the rule, naming the field by its label; empty when it fits. An
// empty box fits: it clears the column.
QString numberProblem(const QString &label, const NumberRule &rule, const QString &text);

// A box bound to a number column: it shows the number the way the user's locale writes it and
// gives the column the number typed (a whole number for a whole rule). A text that is no number
// is handed on as it is, for the engine to refuse.
std::unique_ptr<data::BoundValue> boundNumber(QLineEdit *box, const NumberRule &rule);
