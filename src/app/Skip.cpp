/*
 * Writes the log line for a failure that skip() caught: source position, function and description.
 */
#include "app/Skip.h"

Q_LOGGING_CATEGORY(lcSkipped, "codework.skipped", QtWarningMsg)

void logSkipped(const QString &description, const std::source_location &where)
{
    // The last arg() takes both strings together, so a "%4" inside the function name is not
    // replaced.
    qCDebug(lcSkipped).noquote() << QStringLiteral("%1:%2: %3 skipped: %4")
                                        .arg(QString::fromUtf8(where.file_name()))
                                        .arg(where.line())
                                        .arg(QString::fromUtf8(where.function_name()), description);
}
