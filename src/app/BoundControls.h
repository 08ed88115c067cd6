#pragma once

#include "data/BoundDataSource.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

// Bindings of the program's widgets to a bound data source's columns. Each shows the current
// record's value and reports whether the user changed it since it was shown.
std::unique_ptr<data::BoundValue> boundValue(QLineEdit *edit);
std::unique_ptr<data::BoundValue> boundValue(QPlainTextEdit *edit);
std::unique_ptr<data::BoundValue> boundValue(QTextEdit *edit);
std::unique_ptr<data::BoundValue> boundValue(QCheckBox *box);
// An editable combo box bound by its text (what is chosen or typed).
std::unique_ptr<data::BoundValue> boundValue(QComboBox *combo);
// A text box that shows its column in a form for reading (an IBAN in groups of four) and
// gives the record the stored form of what is typed (the IBAN without blanks).
using TextForm = std::function<QString(const QString &)>;
std::unique_ptr<data::BoundValue> boundFormatted(QLineEdit *edit, TextForm shownForm,
                                                 TextForm storedForm);
// A combo box of codes: each item's data is the code the column keeps, its text what the user
// reads. A value no item holds is shown as typed in an editable box, and as the first item
// (the default) in one that is not; the first item's code is then taken as unchanged.
std::unique_ptr<data::BoundValue> boundCode(QComboBox *combo);
// A picture box: PNG bytes shown as the label's pixmap.
std::unique_ptr<data::BoundValue> boundPicture(QLabel *label);

inline void bindCode(data::BoundDataSource &source, QComboBox *combo, const QString &column)
{
    source.bind(boundCode(combo), column);
}

// Binds a widget to a column in one call.
template<typename Widget>
void bindControl(data::BoundDataSource &source, Widget *widget, const QString &column)
{
    source.bind(boundValue(widget), column);
}
