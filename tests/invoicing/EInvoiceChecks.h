#pragma once

// Runs a written electronic invoice through the CII D16B schema and the EN 16931 business rules
// as a receiving authority does: xmllint for the schema, Saxon for the rules' XSLT.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace einvoicecheck {

inline QString rulesFolder()
{
    return QStringLiteral(CODEWORK_TEST_DATA "/en16931");
}

inline QString saxonJar()
{
    return QStringLiteral("/usr/share/java/Saxon-HE.jar");
}

// Empty when the file passes the schema and no fatal rule fails; otherwise what failed.
inline QString failures(const QString &xmlPath)
{
    const QString folder = rulesFolder();
    QProcess schema;
    schema.setProcessChannelMode(QProcess::MergedChannels);
    schema.start(QStringLiteral("xmllint"),
                 { QStringLiteral("--noout"), QStringLiteral("--schema"),
                   folder
                       + QStringLiteral("/schema/CII/uncefact/data/standard/"
                                        "CrossIndustryInvoice_100pD16B.xsd"),
                   xmlPath });
    if (!schema.waitForFinished(60000) || schema.exitCode() != 0) {
        return QStringLiteral("schema: ") + QString::fromUtf8(schema.readAll());
    }
    const QString report = xmlPath + QStringLiteral(".svrl");
    QProcess rules;
    rules.setProcessChannelMode(QProcess::MergedChannels);
    rules.start(QStringLiteral("java"),
                { QStringLiteral("-cp"), saxonJar(), QStringLiteral("net.sf.saxon.Transform"),
                  QStringLiteral("-s:") + xmlPath,
                  QStringLiteral("-xsl:") + folder + QStringLiteral("/EN16931-CII-validation.xslt"),
                  QStringLiteral("-o:") + report });
    if (!rules.waitForFinished(120000) || rules.exitCode() != 0) {
        return QStringLiteral("rules did not run: ") + QString::fromUtf8(rules.readAll());
    }
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("no rule report");
    }
    const QString svrl = QString::fromUtf8(file.readAll());
    static const QRegularExpression fatal(
        QStringLiteral(
            "<svrl:failed-assert[^>]*flag=\"fatal\"[^>]*>.*?<svrl:text>(.*?)</svrl:text>"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList found;
    for (auto match = fatal.globalMatch(svrl); match.hasNext();) {
        found.append(match.next().captured(1).simplified());
    }
    return found.join(QLatin1Char('\n'));
}

} // namespace einvoicecheck
