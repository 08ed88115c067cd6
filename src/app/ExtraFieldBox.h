#pragma once

#include "data/BoundDataSource.h"

#include <QString>

#include <memory>

class QLineEdit;

namespace detail {
struct ExtraFieldGroup;
}

// Binds line edits to the extra fields one owner keeps beside a data source's records (see
// data/ExtraFields.h). Bound to the record's key column, the boxes show the fields kept for the
// record shown, all of them read with one statement on the source's own connection each time
// the shown record changes, and each keeps what the user types when it is left; the record's own
// columns are never written through them. With `keyed` false the fields belong to the table's
// single record (the company's) and the bound column only tells when the boxes show again.
class ExtraFieldBoxes
{
public:
    ExtraFieldBoxes(data::BoundDataSource &source, const QString &keyColumn, const QString &owner,
                    bool keyed = true);

    // The box shows and keeps the field of that name.
    void add(QLineEdit *edit, const QString &field);

private:
    std::shared_ptr<detail::ExtraFieldGroup> m_group;
};
