#include "app/WebAddress.h"

#include <QRegularExpression>

QUrl webAddress(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        return QUrl();
    }
    // A scheme is letters, digits, "+", "-" or "." after a first letter, then "://".
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (scheme.match(text).hasMatch()) {
        return QUrl(text, QUrl::TolerantMode);
    }
    return QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
}
