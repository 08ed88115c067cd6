/*
 * Writes failures passed over by skip to the log and holds back, until takeSkippedDamage collects
 * it, the first one that says the database file cannot be read.
 */
#include "app/Skip.h"

#include "data/EngineMessages.h"
#include "data/Statement.h"

#include <utility>

Q_LOGGING_CATEGORY(lcSkipped, "codework.skipped", QtWarningMsg)

void logSkipped(const QString &description, const std::source_location &where)
{
    qCDebug(lcSkipped).noquote() << QStringLiteral("%1:%2: %3 skipped: %4")
                                        .arg(QString::fromUtf8(where.file_name()))
                                        .arg(where.line())
                                        .arg(QString::fromUtf8(where.function_name()), description);
}

namespace {

// Each thread has its own note, so takeSkippedDamage does not see what another thread skipped.
thread_local QString t_skippedDamage;

} // namespace

void noteSkippedFailure(const data::EngineError &error)
{
    if (t_skippedDamage.isEmpty() && data::meansUnreadableFile(data::failureKind(error))) {
        t_skippedDamage = error.description();
    }
}

QString takeSkippedDamage()
{
    return std::exchange(t_skippedDamage, QString());
}
