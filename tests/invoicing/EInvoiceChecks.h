#pragma once

// Runs written electronic invoices through the official checks as a receiver does: the XML
// schema with xmllint, then the CEN EN 16931 rules and the profile's own (XRechnung, Peppol)
// as XSLT with Saxon. The rules and schemas are the project's copies in tests/testdata.

#include "app/EInvoiceFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <pugixml.hpp>

namespace einvoicecheck {

inline QString testData(const char *path)
{
    return QStringLiteral(CODEWORK_TEST_DATA "/") + QString::fromUtf8(path);
}

inline QString rulesFolder()
{
    return testData("en16931");
}

inline QString saxonJar()
{
    return QStringLiteral("/usr/share/java/Saxon-HE.jar");
}

// The schema a document of this root is checked against.
inline QString schemaFor(const QString &xmlPath)
{
    QFile file(xmlPath);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(400) : QByteArray();
    if (head.contains("<CreditNote")) {
        return testData("peppol/schema/UBL-2.1/xsdrt/maindoc/UBL-CreditNote-2.1.xsd");
    }
    if (head.contains("<Invoice")) {
        return testData("peppol/schema/UBL-2.1/xsdrt/maindoc/UBL-Invoice-2.1.xsd");
    }
    return testData("en16931/schema/CII/uncefact/data/standard/CrossIndustryInvoice_100pD16B.xsd");
}

// The rules an invoice of the format passes, the CEN rules first.
inline QStringList rulesFor(const EInvoiceFormat &format)
{
    const bool ubl = format.syntax == EInvoiceSyntax::Ubl;
    QStringList rules = { ubl ? testData("peppol/xslt/EN16931-UBL-validation.xslt")
                              : testData("en16931/EN16931-CII-validation.xslt") };
    switch (format.profile) {
    case EInvoiceProfile::En16931:
        break;
    case EInvoiceProfile::XRechnung:
        rules.append(ubl ? testData("xrechnung/schematron/ubl/XRechnung-UBL-validation.xsl")
                         : testData("xrechnung/schematron/cii/XRechnung-CII-validation.xsl"));
        break;
    case EInvoiceProfile::Peppol:
        rules.append(ubl ? testData("peppol/xslt/PEPPOL-EN16931-UBL.xsl")
                         : testData("peppol/xslt/PEPPOL-EN16931-CII.xsl"));
        break;
    }
    return rules;
}

// What one report says: its fatal failures as text, and the ids of the rules that warned.
struct Report
{
    QStringList fatal;
    QSet<QString> warnings;
};

inline Report readReport(const QString &svrlPath)
{
    Report report;
    pugi::xml_document svrl;
    if (!svrl.load_file(svrlPath.toLocal8Bit().constData())) {
        report.fatal.append(QStringLiteral("no rule report at ") + svrlPath);
        return report;
    }
    for (const pugi::xpath_node &found : svrl.select_nodes("//*[local-name()='failed-assert']")) {
        const pugi::xml_node assert = found.node();
        const QString flag = QString::fromUtf8(assert.attribute("flag").value());
        const QString id = QString::fromUtf8(assert.attribute("id").value());
        if (flag.isEmpty() || flag == QLatin1String("fatal")) {
            const pugi::xpath_node text = assert.select_node("*[local-name()='text']");
            report.fatal.append(id + QStringLiteral(": ")
                                + QString::fromUtf8(text.node().child_value()).simplified());
        } else {
            report.warnings.insert(id);
        }
    }
    return report;
}

inline QString schemaFailure(const QString &xmlPath)
{
    QProcess schema;
    schema.setProcessChannelMode(QProcess::MergedChannels);
    schema.start(
        QStringLiteral("xmllint"),
        { QStringLiteral("--noout"), QStringLiteral("--schema"), schemaFor(xmlPath), xmlPath });
    if (!schema.waitForFinished(60000) || schema.exitCode() != 0) {
        return QStringLiteral("schema: ") + QString::fromUtf8(schema.readAll());
    }
    return QString();
}

// Runs one stylesheet over the input (a file, or a folder of them, each with its report of the
// same name in `output`); empty when it ran.
inline QString runRules(const QString &input, const QString &stylesheet, const QString &output)
{
    QProcess rules;
    rules.setProcessChannelMode(QProcess::MergedChannels);
    rules.start(QStringLiteral("java"),
                { QStringLiteral("-cp"), saxonJar(), QStringLiteral("net.sf.saxon.Transform"),
                  QStringLiteral("-s:") + input, QStringLiteral("-xsl:") + stylesheet,
                  QStringLiteral("-o:") + output });
    if (!rules.waitForFinished(240000) || rules.exitCode() != 0) {
        return QStringLiteral("rules did not run: ") + QString::fromUtf8(rules.readAll());
    }
    return QString();
}

// Every .xml file of the folder checked by the format's rules, each stylesheet run once over
// the whole folder: by file name, what failed (empty for a file that passes). The ids of the
// rules that warned are added to `warnings` when given.
inline QMap<QString, QString> folderFailures(const QString &folder, const EInvoiceFormat &format,
                                             QSet<QString> *warnings = nullptr)
{
    QMap<QString, QStringList> found;
    QTemporaryDir input;
    const QStringList files
        = QDir(folder).entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString path = QDir(folder).filePath(file);
        const QString schema = schemaFailure(path);
        found[file];
        if (!schema.isEmpty()) {
            found[file].append(schema);
        } else {
            // Only what passes the schema goes on to the rules.
            QFile::copy(path, QDir(input.path()).filePath(file));
        }
    }
    for (const QString &stylesheet : rulesFor(format)) {
        QTemporaryDir output;
        const QString ran = runRules(input.path(), stylesheet, output.path());
        for (const QString &file : QDir(input.path()).entryList(QDir::Files)) {
            if (!ran.isEmpty()) {
                found[file].append(ran);
                continue;
            }
            const Report report = readReport(QDir(output.path()).filePath(file));
            found[file].append(report.fatal);
            if (warnings) {
                for (const QString &id : report.warnings) {
                    warnings->insert(QFileInfo(stylesheet).baseName() + QLatin1Char(' ') + id);
                }
            }
        }
    }
    QMap<QString, QString> failures;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        failures.insert(it.key(), it.value().join(QLatin1Char('\n')));
    }
    return failures;
}

// Empty when the file passes the schema and no fatal rule of the format fails; otherwise what
// failed.
inline QString failures(const QString &xmlPath, const EInvoiceFormat &format)
{
    const QString schema = schemaFailure(xmlPath);
    if (!schema.isEmpty()) {
        return schema;
    }
    QStringList found;
    QTemporaryDir output;
    for (const QString &stylesheet : rulesFor(format)) {
        const QString report = QDir(output.path()).filePath(QFileInfo(stylesheet).baseName());
        const QString ran = runRules(xmlPath, stylesheet, report);
        found.append(ran.isEmpty() ? readReport(report).fatal : QStringList { ran });
    }
    return found.join(QLatin1Char('\n'));
}

// The format a written file says it is of: its syntax by its document element, its profile by
// its profile identifier (BT-24).
inline EInvoiceFormat formatOf(const QString &xmlPath)
{
    QFile file(xmlPath);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.read(2000) : QByteArray();
    EInvoiceFormat format;
    format.syntax
        = text.contains("CrossIndustryInvoice") ? EInvoiceSyntax::Cii : EInvoiceSyntax::Ubl;
    if (text.contains("kosit:xrechnung")) {
        format.profile = EInvoiceProfile::XRechnung;
    } else if (text.contains("poacc:billing:3.0")) {
        format.profile = EInvoiceProfile::Peppol;
    }
    return format;
}

// The same by the EN 16931 rules of CII.
inline QString failures(const QString &xmlPath)
{
    return failures(xmlPath, EInvoiceFormat());
}

} // namespace einvoicecheck
