/*
 * Runs qpdf and pdffonts as child processes and turns what they print into Qt values that a test
 * can compare. The pieces meet in failures(), which runs the tools on one PDF, walks from the
 * catalog to the file specification, the embedded stream and the metadata, and gathers a sentence
 * for each expectation that does not hold. PdfObjects keeps one snapshot of the PDF, taken when it
 * is constructed, so a PDF that has changed since needs a new object. Lookups that lead nowhere
 * give empty values instead of stopping, and the comparisons then report them. Ask haveTools()
 * first, because a program that cannot be started shows up here only as empty output and the exit
 * code -1.
 */
#pragma once

// Reads a PDF the way a receiver of a Factur-X invoice does, with the qpdf and pdffonts tools
// rather than the code that wrote it: the embedded invoice, the catalog's associated files
// and name tree, the XMP metadata and the fonts.

#include "office/FacturXPdf.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMultiMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace facturxcheck {

// Both programs have to be on the search path; one alone is not enough, since failures() uses the
// two of them.
inline bool haveTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty();
}

// What the program wrote on its standard output; exitCode gets its exit code (-1 when it did
// not finish).
inline QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    // Only standard output is handed back, so what a tool writes to its error stream does not
    // appear in the result.
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 seconds. A program that never started also gives false here, so both cases
    // end as -1 below, and so does a crash, through exitStatus().
    const bool finished = process.waitForFinished(60000);
    if (exitCode) {
        *exitCode
            = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // After a timeout this is whatever had arrived by then, so a caller that needs complete output
    // should look at exitCode too.
    return process.readAllStandardOutput();
}

// The bytes of the attached file of that name, as qpdf gives them back.
inline QByteArray attachment(const QString &pdf,
                             const QString &name = QStringLiteral("factur-x.xml"))
{
    // The result is raw bytes, with no text decoding or trimming, so it can be compared with the
    // original file byte for byte.
    return run(QStringLiteral("qpdf"), { QStringLiteral("--show-attachment=") + name, pdf });
}

// The objects of a PDF as qpdf's JSON lists them: dictionaries with names as "/Name", text as
// "u:text", references as "N G R"; a stream is its dictionary, its decoded data in base64.
class PdfObjects
{
public:
    explicit PdfObjects(const QString &pdf)
    {
        // Inline stream data puts the contents of the streams into the same JSON, which lets
        // streamData() work without running qpdf again.
        const QByteArray json = run(QStringLiteral("qpdf"),
                                    { QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"),
                                      QStringLiteral("--json-stream-data=inline"), pdf });
        // The "qpdf" value is an array of two: a header, then the map of objects, with keys such
        // as "obj:5 0 R" and "trailer". If qpdf failed or the JSON does not parse, the array is
        // empty, at(1) is undefined and m_objects stays empty, which is what isValid() tells.
        const QJsonArray parts = QJsonDocument::fromJson(json).object().value("qpdf").toArray();
        m_objects = parts.at(1).toObject();
    }
    bool isValid() const { return !m_objects.isEmpty(); }

    // The dictionary a value stands for: itself, or the referenced object's (a stream's).
    QJsonObject dictionary(const QJsonValue &value) const
    {
        // A direct dictionary is a JSON object, while a reference is a string such as "5 0 R",
        // looked up as "obj:5 0 R". A reference to an absent object, or a value of another type,
        // ends in an empty dictionary.
        if (value.isObject()) {
            return value.toObject();
        }
        const QJsonObject object
            = m_objects.value(QStringLiteral("obj:") + value.toString()).toObject();
        // A stream object has "stream" with "dict" and "data" inside it where other objects have
        // "value", so its dictionary lies one level deeper.
        if (object.contains(QStringLiteral("stream"))) {
            return object.value("stream").toObject().value("dict").toObject();
        }
        return object.value("value").toObject();
    }
    // The counterpart of dictionary() for arrays: a direct array is returned as it is, a reference
    // is looked up once, and anything else gives an empty array, so that callers can loop over the
    // result without testing it.
    QJsonArray array(const QJsonValue &value) const
    {
        if (value.isArray()) {
            return value.toArray();
        }
        return m_objects.value(QStringLiteral("obj:") + value.toString())
            .toObject()
            .value("value")
            .toArray();
    }
    // Takes a reference only, because a stream in a PDF is always an indirect object. For anything
    // else the lookup finds nothing and the result is empty.
    QByteArray streamData(const QJsonValue &reference) const
    {
        const QString data = m_objects.value(QStringLiteral("obj:") + reference.toString())
                                 .toObject()
                                 .value("stream")
                                 .toObject()
                                 .value("data")
                                 .toString();
        return QByteArray::fromBase64(data.toLatin1());
    }
    // The trailer's /Root is the reference to the catalog; every walk through the document starts
    // from it.
    QJsonObject catalog() const
    {
        return dictionary(
            m_objects.value("trailer").toObject().value("value").toObject().value("/Root"));
    }

    // The values of a name tree, by name, its kids followed.
    QMultiMap<QString, QJsonValue> nameTree(const QJsonValue &node) const
    {
        // A multimap keeps a name that is listed twice as two entries, which failures() relies on
        // to notice a duplicate.
        QMultiMap<QString, QJsonValue> found;
        const QJsonObject tree = dictionary(node);
        const QJsonArray names = array(tree.value("/Names"));
        // /Names alternates name and value: [a, 1, b, 2] gives a with 1 and b with 2. The bound
        // index + 1 keeps a name without a value from being read past the end. The names keep
        // their "u:" prefix.
        for (qsizetype index = 0; index + 1 < names.size(); index += 2) {
            found.insert(names.at(index).toString(), names.at(index + 1));
        }
        // Intermediate nodes have /Kids instead of /Names; for a leaf this array is empty and the
        // recursion ends.
        for (const QJsonValue kid : array(tree.value("/Kids"))) {
            found.unite(nameTree(kid));
        }
        return found;
    }

private:
    QJsonObject m_objects;
};

// The leaf elements and attributes of XMP metadata, by namespace and local name
// ("urn:...#ConformanceLevel"), read with a namespace-aware reader.
inline QMultiMap<QString, QString> xmpValues(const QByteArray &xmp)
{
    QMultiMap<QString, QString> values;
    QXmlStreamReader reader(xmp);
    QString key;
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Namespace and local name are joined without a separator, so a key does not depend on
            // the prefix the document chose. The new key also replaces that of the enclosing
            // element, which is thereby known not to be a leaf.
            key = reader.namespaceUri().toString() + reader.name().toString();
            text.clear();
            // XMP may write a simple property as an attribute instead of an element, so both forms
            // go into the same map under the same kind of key.
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                values.insert(attribute.namespaceUri().toString() + attribute.name().toString(),
                              attribute.value().toString());
            }
            break;
        case QXmlStreamReader::Characters:
            // The reader may deliver one text in several pieces, so they are joined until the
            // element ends.
            text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            // Only a leaf still has its key here. In <a><b>3</b></a> the end of b stores "3" and
            // clears the key, so the end of a stores nothing.
            if (!key.isEmpty()) {
                values.insert(key, text.trimmed());
            }
            key.clear();
            break;
        default:
            break;
        }
    }
    // A parse error also ends the loop, and the values read before it stay in the map. Callers
    // recognise the failure by the key "error".
    if (reader.hasError()) {
        values.insert(QStringLiteral("error"), reader.errorString());
    }
    return values;
}

// The namespace ends in a slash, so appending the local name gives the same key that xmpValues()
// builds.
inline QString pdfaIdKey(const char *name)
{
    return QStringLiteral("http://www.aiim.org/pdfa/ns/id/") + QLatin1String(name);
}

// With an empty name this is the bare namespace, which failures() compares with the one the
// extension schema declares.
inline QString facturXKey(const char *name)
{
    return QStringLiteral("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#")
        + QLatin1String(name);
}

// The XMP metadata of the PDF, as stored (decoded when it is filtered).
inline QByteArray metadata(const PdfObjects &objects)
{
    return objects.streamData(objects.catalog().value("/Metadata"));
}

// The names of the fonts that pdffonts finds not embedded; "(no fonts)" when it lists none.
inline QStringList fontsNotEmbedded(const QString &pdf)
{
    const QStringList lines
        = QString::fromUtf8(run(QStringLiteral("pdffonts"), { pdf })).split(QLatin1Char('\n'));
    // Columns are found from the ruler under the headings: the fourth is "emb".
    const qsizetype rulerAt = lines.indexOf(QRegularExpression(QStringLiteral("-+( +-+)+")));
    // Without a ruler, or with no row under it, there is no font to judge. The placeholder makes
    // the list non-empty, so a PDF without fonts is not mistaken for one with all of them
    // embedded.
    if (rulerAt < 0 || rulerAt + 1 >= lines.size() || lines.at(rulerAt + 1).trimmed().isEmpty()) {
        return { QStringLiteral("(no fonts)") };
    }
    QList<qsizetype> starts;
    const QString ruler = lines.at(rulerAt);
    for (qsizetype at = 0; at < ruler.size(); ++at) {
        // A column starts at a dash that opens the line or follows a space. The ruler "---- --- --
        // --- ---" gives 0, 5, 9, 12 and 16, so "emb" is the four characters from 12.
        if (ruler.at(at) == QLatin1Char('-') && (at == 0 || ruler.at(at - 1) == QLatin1Char(' '))) {
            starts.append(at);
        }
    }
    QStringList missing;
    for (qsizetype row = rulerAt + 1; row < lines.size(); ++row) {
        const QString &line = lines.at(row);
        // The start of the fifth column is needed as the end of the fourth. The text after the
        // last newline is an empty row and is passed over.
        if (line.trimmed().isEmpty() || starts.size() < 5) {
            continue;
        }
        // Cutting by position rather than splitting at spaces keeps the columns right when a font
        // type contains a space, as "CID TrueType" does.
        if (line.mid(starts.at(3), starts.at(4) - starts.at(3)).trimmed() != QLatin1String("yes")) {
            missing.append(line.left(starts.at(1)).trimmed());
        }
    }
    return missing;
}

// What keeps the PDF from being a Factur-X invoice (PDF/A-3, of the level: EN 16931, or
// XRECHNUNG) that carries exactly `xml` as factur-x.xml (xrechnung.xml); empty when nothing
// does.
inline QStringList failures(const QString &pdf, const QByteArray &xml,
                            office::FacturXLevel level = office::FacturXLevel::En16931)
{
    const QString name = QString::fromLatin1(office::facturXFileNameOf(level));
    // qpdf's JSON marks text with "u:", so file names are compared in that form: "u:factur-x.xml".
    const QString named = QStringLiteral("u:") + name;
    QStringList found;
    // Records a finding and goes on, so one run shows everything that is wrong instead of the
    // first fault alone.
    const auto expect = [&found](bool holds, const QString &what) {
        if (!holds) {
            found.append(what);
        }
    };
    int checked = -1;
    const QByteArray check
        = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), pdf }, &checked);
    // qpdf exits with 3 for warnings and 2 for errors, so a PDF that merely causes warnings fails
    // here as well.
    expect(checked == 0, QStringLiteral("qpdf --check: ") + QString::fromUtf8(check));
    expect(attachment(pdf, name) == xml, QStringLiteral("the attachment differs from the XML"));

    const PdfObjects objects(pdf);
    // Without objects, each check below would fail on empty values and bury the real cause, so
    // this is the one early return.
    if (!objects.isValid()) {
        return found << QStringLiteral("qpdf --json read nothing");
    }
    const QJsonObject catalog = objects.catalog();
    const QJsonArray associated = objects.array(catalog.value("/AF"));
    QJsonObject spec;
    for (const QJsonValue entry : associated) {
        // Other associated files are passed over; the invoice is recognised by its /UF name. When
        // a second entry has that name, spec is already filled and the duplicate is reported.
        if (objects.dictionary(entry).value("/UF").toString() == named) {
            expect(spec.isEmpty(), QStringLiteral("the invoice is associated twice"));
            spec = objects.dictionary(entry);
            // A reference is a string in the JSON, so an object here means that the dictionary was
            // written directly into the array.
            expect(!entry.isObject(), QStringLiteral("the embedded file's entry is not indirect"));
        }
    }
    expect(!spec.isEmpty(), QStringLiteral("/AF lists no ") + name);
    expect(spec.value("/AFRelationship").toString() == QLatin1String("/Data"),
           QStringLiteral("/AFRelationship is not /Data"));
    expect(spec.value("/F").toString() == named, QStringLiteral("/F is not ") + name);
    expect(spec.value("/Type").toString() == QLatin1String("/Filespec"),
           QStringLiteral("not a /Filespec"));
    // The "u:" prefix takes two characters, so a longer value has at least one character of text.
    expect(spec.value("/Desc").toString().size() > 2, QStringLiteral("no /Desc"));
    // /EF must be a direct dictionary here, while its /F refers to the stream, of which
    // dictionary() gives the stream's own dictionary.
    const QJsonObject file = objects.dictionary(spec.value("/EF").toObject().value("/F"));
    expect(file.value("/Type").toString() == QLatin1String("/EmbeddedFile"),
           QStringLiteral("/EF /F is no /EmbeddedFile"));
    // This is a single PDF name: the first slash marks it as a name, the second belongs to the
    // media type.
    expect(file.value("/Subtype").toString() == QLatin1String("/text/xml"),
           QStringLiteral("the embedded file's /Subtype is not text/xml"));
    const QJsonObject params = file.value("/Params").toObject();
    expect(params.value("/ModDate").toString().startsWith(QLatin1String("u:D:")),
           QStringLiteral("no /Params /ModDate"));
    // /Size counts the bytes of the file before compression, so it has to equal the length of the
    // XML and not that of the stored stream.
    expect(params.value("/Size").toInt() == xml.size(), QStringLiteral("/Params /Size is wrong"));

    const QMultiMap<QString, QJsonValue> embedded
        = objects.nameTree(objects.dictionary(catalog.value("/Names")).value("/EmbeddedFiles"));
    // The name tree must lead to the same specification as /AF. The dictionaries are compared by
    // content, and the size of 1 also catches a leftover invoice under another name.
    expect(embedded.size() == 1 && embedded.count(named) == 1
               && objects.dictionary(embedded.value(named)) == spec,
           QStringLiteral("/EmbeddedFiles does not list the embedded file's entry once"));

    const QJsonObject metadataDictionary = objects.dictionary(catalog.value("/Metadata"));
    expect(!metadataDictionary.contains(QStringLiteral("/Filter")),
           QStringLiteral("the metadata stream is filtered"));
    const QMultiMap<QString, QString> xmp = xmpValues(metadata(objects));
    expect(!xmp.contains(QStringLiteral("error")), QStringLiteral("XMP: ") + xmp.value("error"));
    // Comparing whole lists demands exactly one value: a missing property gives an empty list, and
    // one described twice gives { "3", "3" }, and both differ from { "3" }.
    expect(xmp.values(pdfaIdKey("part")) == QStringList { QStringLiteral("3") },
           QStringLiteral("pdfaid:part is not 3"));
    expect(xmp.values(pdfaIdKey("conformance")) == QStringList { QStringLiteral("B") },
           QStringLiteral("pdfaid:conformance is not B"));
    const std::pair<const char *, const char *> properties[] = {
        { "DocumentType", "INVOICE" },
        { "DocumentFileName", office::facturXFileNameOf(level) },
        { "Version", "1.0" },
        { "ConformanceLevel", level == office::FacturXLevel::XRechnung ? "XRECHNUNG" : "EN 16931" },
    };
    // The property names that the PDF/A extension schemas declare. PDF/A wants custom XMP
    // properties described there, so each of the four must have a value and a declaration.
    QStringList declared = xmp.values(QStringLiteral("http://www.aiim.org/pdfa/ns/property#name"));
    for (const auto &[property, value] : properties) {
        expect(
            xmp.values(facturXKey(property)) == QStringList { QString::fromLatin1(value) },
            QStringLiteral("fx:%1 is not %2").arg(QLatin1String(property), QLatin1String(value)));
        // removeOne() is false when the name is not in the list, so the search and the verdict are
        // one step.
        expect(declared.removeOne(QString::fromLatin1(property)),
               QStringLiteral("the extension schema does not declare fx:%1")
                   .arg(QLatin1String(property)));
    }
    expect(xmp.values(QStringLiteral("http://www.aiim.org/pdfa/ns/schema#namespaceURI"))
               == QStringList { facturXKey("") },
           QStringLiteral("no extension schema for the Factur-X namespace"));
    expect(xmp.values(QStringLiteral("http://www.aiim.org/pdfa/ns/schema#prefix"))
               == QStringList { QStringLiteral("fx") },
           QStringLiteral("the extension schema's prefix is not fx"));

    const QStringList notEmbedded = fontsNotEmbedded(pdf);
    // The placeholder for a PDF without fonts counts as a finding here too.
    expect(notEmbedded.isEmpty(),
           QStringLiteral("fonts not embedded: ") + notEmbedded.join(QStringLiteral(", ")));
    return found;
}

} // namespace facturxcheck
