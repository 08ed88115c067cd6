#pragma once

#include "data/Database.h"
#include "data/Recordset.h"

#include <initializer_list>
#include <memory>

// Closes the recordsets a window opened on its own connection (its pick lists), then that
// connection, as the window unloads. Each close skips its own failure, so one that fails leaves
// the others to be closed; a recordset or connection never opened is passed over.
void closeOwnData(std::initializer_list<std::unique_ptr<data::Recordset> *> recordsets,
                  std::unique_ptr<data::Database> &database);
