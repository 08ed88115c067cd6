#pragma once

#include <QString>

#include <optional>

// A number as the user types it: with the separators of the user's locale ("1.234,50" in
// German), or failing that in the program's own form ("1234.50"); nullopt for a text that is
// no number.
std::optional<double> typedNumber(const QString &text);
