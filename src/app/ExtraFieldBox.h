#pragma once

#include "data/BoundDataSource.h"

#include <QString>

#include <functional>
#include <memory>

class QLineEdit;

// Binds a line edit to one of the extra fields kept beside a table's records (see
// data/ExtraFields.h). Bound to the record's key column, the box shows the field kept for the
// record shown and keeps what the user types when the box is left; the record's own columns
// are never written through it. With `keyed` false the field belongs to the table's single
// record (the company's) and the bound column only tells when the box is shown again.
std::unique_ptr<data::BoundValue> boundExtraField(QLineEdit *edit,
                                                  std::function<QString()> databaseFile,
                                                  const QString &owner, const QString &field,
                                                  bool keyed = true);
