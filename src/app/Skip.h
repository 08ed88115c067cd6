#pragma once

#include "data/EngineError.h"

#include <QString>

#include <exception>

// Event handlers trap their own failures: most skip a failing statement and go on with the
// next. `skip` runs one such statement and swallows its failure; `attempt` does the same and
// hands the failure's description back to a caller that reports it.
template<typename Statement> bool skip(Statement &&statement)
{
    try {
        statement();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Runs the statement; returns an empty string on success, else the failure's description.
template<typename Statement> QString attempt(Statement &&statement)
{
    try {
        statement();
        return QString();
    } catch (const data::EngineError &error) {
        return error.description();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    }
}
