/*
 * Closes the recordsets in the order listed and the connection last; the pointers stay set, so
 * their owners still destroy the objects.
 */
#include "app/OwnData.h"

#include "app/Skip.h"

void closeOwnData(std::initializer_list<std::unique_ptr<data::Recordset> *> recordsets,
                  std::unique_ptr<data::Database> &database)
{
    for (std::unique_ptr<data::Recordset> *recordset : recordsets) {
        skip([&] {
            if (*recordset) {
                (*recordset)->Close();
            }
        });
    }
    skip([&] {
        if (database) {
            database->Close();
        }
    });
}
