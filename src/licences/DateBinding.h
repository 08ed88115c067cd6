#pragma once

#include "data/BoundDataSource.h"

#include <memory>

class QLineEdit;

// A text box bound to a date column: it shows the day as "dd.mm.yyyy" and writes what is typed
// in that form back as a date. An emptied box clears the column; text that names no day goes
// to the column as typed, which refuses it with the text in its reason.
std::unique_ptr<data::BoundValue> boundDate(QLineEdit *edit);

// Why the text of a date box cannot be stored, naming the field by its label; empty when it
// names a day (or the box is empty, which clears the date).
QString dateProblem(const QString &label, const QString &text);
