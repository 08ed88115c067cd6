/*
 * Helps walks read rows by number: each field name found is resolved to its position once, and the
 * recordset is first moved off its rows.
 */
#include "app/RecordWalk.h"

#include <QCoreApplication>

#include "data/EngineError.h"

int FieldNames::position(const QString &name)
{
    for (const auto &[known, position] : m_positions) {
        if (known == name) {
            return position;
        }
    }
    const int position = m_recordset.fieldPosition(name);
    if (position < 0) {
        throw data::EngineError(
            QCoreApplication::translate("RecordWalk",
                                        "Item not found in this collection: the "
                                        "recordset '%1' has no field '%2'.")
                .arg(m_recordset.Name(), name));
    }
    // Only found names are kept, so a missing one is looked up and throws again at each request.
    m_positions.emplace_back(name, position);
    return position;
}

void standPastLastRow(data::Recordset &recordset)
{
    if (recordset.atEOF()) {
        return;
    }
    // When MoveLast throws, MoveNext is not tried, and the caller carries on.
    skip([&] {
        recordset.MoveLast();
        recordset.MoveNext();
    });
}
