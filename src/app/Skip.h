#pragma once

#include "data/EngineError.h"

#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <source_location>

// What `skip` passed over, for a developer looking for a fault: off by default, shown with
// QT_LOGGING_RULES="codework.skipped.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSkipped)

// Writes a skipped failure and where the statement stands to the skipped-steps category.
void logSkipped(const QString &description, const std::source_location &where);

// Notes a skipped failure that says the database file cannot be read (see
// data::meansUnreadableFile), so that the handler that skipped it can still tell the user.
void noteSkippedFailure(const data::EngineError &error);
// The description of the first such failure noted since the last call on this thread, or an
// empty text; the note is cleared.
QString takeSkippedDamage();

// Event handlers trap their own failures: most skip a failing statement and go on with the
// next. `skip` runs one such statement, writes its failure to the skipped-steps category and
// returns false; the user sees nothing.
template<typename Statement>
bool skip(Statement &&statement, const std::source_location where = std::source_location::current())
{
    try {
        statement();
        return true;
    } catch (const data::EngineError &error) {
        logSkipped(error.description(), where);
        noteSkippedFailure(error);
    } catch (const std::exception &error) {
        logSkipped(QString::fromLocal8Bit(error.what()), where);
    }
    return false;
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
