/*
 * Puts an invoice's XML into a PDF/A-3 held in memory and writes the result back over the PDF.
 * embedFacturX reads the file and hands its bytes to embedded, which lets qpdf parse them, has
 * withFacturX rewrite the XMP metadata, attaches the XML and returns the new bytes. The metadata
 * is changed before anything is attached, because that step also decides whether the PDF is
 * accepted. Inner steps give up by throwing Refusal or a qpdf exception, and embedFacturX turns
 * both into the text it returns, so the file on disk is touched only after everything else has
 * worked.
 */
#include "office/FacturXPdf.h"

#include "office/XmlWalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace office {

namespace {

using xml::Node;

// The namespaces of the XMP metadata this file reads and writes.
constexpr char rdfNamespace[] = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr char pdfaIdNamespace[] = "http://www.aiim.org/pdfa/ns/id/";
constexpr char extensionNamespace[] = "http://www.aiim.org/pdfa/ns/extension/";
constexpr char schemaNamespace[] = "http://www.aiim.org/pdfa/ns/schema#";
constexpr char propertyNamespace[] = "http://www.aiim.org/pdfa/ns/property#";
// Besides being written, this string is how removeFacturX finds an earlier embedding again. It is
// compared byte for byte, so with a changed value the older properties would stay beside the new
// ones.
constexpr char facturXNamespace[] = "urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#";

// The Factur-X properties of the document: their names, values and what the extension schema
// says of each.
struct FacturXProperty
{
    const char *name;
    // Goes only into the fx description of the document, while the description below goes only
    // into the schema entry.
    const char *value;
    const char *description;
};

// Both the schema entry and the document's own description are built from this one list, so every
// property that is written is also declared. The pointers refer to literals and constant arrays,
// so nothing has to be freed.
std::vector<FacturXProperty> facturXProperties(FacturXLevel level)
{
    return {
        { "DocumentFileName", facturXFileNameOf(level), "The name of the embedded XML document" },
        { "DocumentType", "INVOICE",
          "The type of the hybrid document in capital letters, e.g. INVOICE or ORDER" },
        { "Version", "1.0",
          "The actual version of the standard applying to the embedded XML document" },
        { "ConformanceLevel", level == FacturXLevel::XRechnung ? "XRECHNUNG" : "EN 16931",
          "The conformance level of the embedded XML document" },
    };
}

// A failure whose text is meant for the user.
struct Refusal
{
    // Completes a sentence that ends in a colon, "The e-invoice cannot be embedded in ...:", hence
    // the lower-case beginning and the full stop at the end.
    QString reason;
};

// "fx:Version" gives "fx"; a name without a colon gives an empty prefix.
QByteArray prefixOf(const char *qualified)
{
    const char *colon = std::strchr(qualified, ':');
    return colon ? QByteArray(qualified, colon - qualified) : QByteArray();
}

const char *localName(const char *qualified)
{
    const char *colon = std::strchr(qualified, ':');
    return colon ? colon + 1 : qualified;
}

// The namespace a prefix stands for at `node`, from the nearest declaration above it.
const char *namespaceOf(Node node, const QByteArray &prefix)
{
    // The prefix "rdf" is looked up as the attribute xmlns:rdf, an empty prefix as plain xmlns,
    // the default namespace.
    const QByteArray declaration
        = prefix.isEmpty() ? QByteArray("xmlns") : QByteArray("xmlns:") + prefix;
    // Starts at the node itself, so a declaration there hides one of the same prefix further up.
    // An undeclared prefix yields an empty string and not null, which lets callers pass the result
    // straight to strcmp.
    for (Node up = node; up; up = up.parent()) {
        const pugi::xml_attribute found = up.attribute(declaration.constData());
        if (found) {
            return found.value();
        }
    }
    return "";
}

// Compares the namespace instead of the prefix, so metadata that binds a different prefix to the
// same namespace is still recognised.
bool isElementIn(Node node, const char *ns, const char *local)
{
    return xml::isElement(node) && std::strcmp(localName(node.name()), local) == 0
        && std::strcmp(namespaceOf(node, prefixOf(node.name())), ns) == 0;
}

Node firstElementIn(Node root, const char *ns, const char *local)
{
    // The search begins below root, so root itself is never the answer. Without a match the result
    // is an empty Node, on which pugixml calls such as child() are allowed and give empty nodes
    // again.
    for (Node node = root.first_child(); node; node = xml::following(node, root, true)) {
        if (isElementIn(node, ns, local)) {
            return node;
        }
    }
    return Node();
}

// The PDF/A part the metadata claims, as an element or as an attribute of a description.
QByteArray pdfaPart(const pugi::xml_document &xmp)
{
    for (Node node = xmp.first_child(); node; node = xml::following(node, xmp, true)) {
        if (!xml::isElement(node)) {
            continue;
        }
        // The first claim met in the walk decides. Trimming makes a value set on a line of its own
        // compare equal to "3".
        if (isElementIn(node, pdfaIdNamespace, "part")) {
            return QByteArray(node.text().get()).trimmed();
        }
        // The same claim written as an attribute, such as pdfaid:part="3". An attribute without a
        // prefix is in no namespace, since the default one applies to elements only, so it is
        // passed over.
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const QByteArray prefix = prefixOf(attribute.name());
            if (!prefix.isEmpty() && std::strcmp(localName(attribute.name()), "part") == 0
                && std::strcmp(namespaceOf(node, prefix), pdfaIdNamespace) == 0) {
                return QByteArray(attribute.value()).trimmed();
            }
        }
    }
    return QByteArray();
}

// Writes the names of RDF elements with the prefix the metadata binds RDF to.
class RdfNames
{
public:
    // Takes the prefix from the RDF element's own name: under rdf:RDF, "li" becomes "rdf:li";
    // under a plain RDF element it stays "li".
    explicit RdfNames(Node rdf)
        : m_prefix(prefixOf(rdf.name()))
    {
    }
    std::string operator()(const char *local) const
    {
        return m_prefix.isEmpty() ? std::string(local)
                                  : m_prefix.toStdString() + ':' + std::string(local);
    }

private:
    QByteArray m_prefix;
};

void appendText(Node parent, const std::string &name, const char *text)
{
    // pugixml copies both strings and escapes the text when the document is saved, so callers may
    // pass temporaries and unescaped text.
    parent.append_child(name.c_str()).text().set(text);
}

// The extension schema entry that declares the Factur-X properties, for PDF/A validators
// that know only the schemas the metadata declares itself.
void appendFacturXSchema(Node bag, const RdfNames &rdf, FacturXLevel level)
{
    Node schema = bag.append_child(rdf("li").c_str());
    // parseType Resource lets the li element hold its properties directly, without a Description
    // nested inside it.
    schema.append_attribute(rdf("parseType").c_str()).set_value("Resource");
    // Declared here when the bag is one of the metadata's own that binds these prefixes to
    // something else or not at all.
    if (std::strcmp(namespaceOf(bag, "pdfaSchema"), schemaNamespace) != 0) {
        // The test looks at the bag because the new entry inherits what is in scope there. A bag
        // that withFacturX has just made gets both prefixes from its description, so neither is
        // declared a second time.
        schema.append_attribute("xmlns:pdfaSchema").set_value(schemaNamespace);
    }
    if (std::strcmp(namespaceOf(bag, "pdfaProperty"), propertyNamespace) != 0) {
        schema.append_attribute("xmlns:pdfaProperty").set_value(propertyNamespace);
    }
    appendText(schema, "pdfaSchema:schema", "Factur-X PDFA Extension Schema");
    // removeFacturX recognises the entry by this element and removes the element's parent, so it
    // has to stay a direct child of the entry.
    appendText(schema, "pdfaSchema:namespaceURI", facturXNamespace);
    appendText(schema, "pdfaSchema:prefix", "fx");
    Node sequence = schema.append_child("pdfaSchema:property").append_child(rdf("Seq").c_str());
    for (const FacturXProperty &property : facturXProperties(level)) {
        Node entry = sequence.append_child(rdf("li").c_str());
        entry.append_attribute(rdf("parseType").c_str()).set_value("Resource");
        appendText(entry, "pdfaProperty:name", property.name);
        appendText(entry, "pdfaProperty:valueType", "Text");
        appendText(entry, "pdfaProperty:category", "external");
        appendText(entry, "pdfaProperty:description", property.description);
    }
}

// Takes an element's or an attribute's name as written. Names without a prefix count as outside
// ns, and so do declarations like xmlns:fx, which are not properties.
bool inNamespace(Node element, const char *qualified, const char *ns)
{
    const QByteArray prefix = prefixOf(qualified);
    return !prefix.isEmpty() && prefix != "xmlns"
        && std::strcmp(namespaceOf(element, prefix), ns) == 0;
}

// Whether a description says anything: a property element, or a property attribute beside
// its namespace declarations and its subject.
bool saysAnything(Node description)
{
    for (Node child = description.first_child(); child; child = child.next_sibling()) {
        if (xml::isElement(child)) {
            return true;
        }
    }
    // A description with only rdf:about and xmlns:fx says nothing; one more attribute, such as
    // xmp:CreatorTool, makes it count.
    for (const pugi::xml_attribute attribute : description.attributes()) {
        if (std::strncmp(attribute.name(), "xmlns", 5) != 0
            && !inNamespace(description, attribute.name(), rdfNamespace)) {
            return true;
        }
    }
    return false;
}

// Takes out what an earlier embedding wrote, the Factur-X properties and their schema entry,
// and the descriptions that held nothing else.
void removeFacturX(Node rdf)
{
    // Nodes are only collected during the walk and removed afterwards, because the walk needs the
    // current node's links to find the next one.
    std::vector<Node> gone;
    for (Node node = rdf.first_child(); node;) {
        if (isElementIn(node, schemaNamespace, "namespaceURI")
            && std::strcmp(node.text().get(), facturXNamespace) == 0) {
            // The schema entry goes whole; the walk goes on after it.
            gone.push_back(node.parent());
            node = xml::following(node.parent(), rdf, false);
        } else if (xml::isElement(node) && inNamespace(node, node.name(), facturXNamespace)) {
            gone.push_back(node);
            // Passing false skips the children, which disappear together with the property.
            node = xml::following(node, rdf, false);
        } else {
            node = xml::following(node, rdf, true);
        }
    }
    for (Node node : gone) {
        node.parent().remove_child(node);
    }
    std::vector<Node> empty;
    for (Node description = rdf.first_child(); description;
         description = description.next_sibling()) {
        if (!isElementIn(description, rdfNamespace, "Description")) {
            continue;
        }
        // Properties may also be written as attributes, such as fx:Version="1.0", which the
        // element walk above does not see. The next attribute is fetched first because the handle
        // is no longer usable after removal.
        for (pugi::xml_attribute attribute = description.first_attribute(); attribute;) {
            const pugi::xml_attribute next = attribute.next_attribute();
            if (inNamespace(description, attribute.name(), facturXNamespace)) {
                description.remove_attribute(attribute);
            }
            attribute = next;
        }
        // Judged after the attributes are gone. A description that was bare from the start is
        // dropped as well.
        if (!saysAnything(description)) {
            empty.push_back(description);
        }
    }
    for (Node description : empty) {
        rdf.remove_child(description);
    }
}

// The metadata with the Factur-X description and its extension schema; what it held before
// stays as it was.
QByteArray withFacturX(const QByteArray &metadata, FacturXLevel level)
{
    // The extra flags keep processing instructions, such as the xpacket markers around XMP, and
    // also the declaration and comments, which the default parse would drop. Whitespace between
    // elements is not kept; saving indents the document anew.
    pugi::xml_document xmp;
    const pugi::xml_parse_result parsed = xmp.load_buffer(
        metadata.constData(), std::size_t(metadata.size()),
        pugi::parse_default | pugi::parse_pi | pugi::parse_declaration | pugi::parse_comments,
        pugi::encoding_utf8);
    if (!parsed) {
        throw Refusal { QCoreApplication::translate("FacturXPdf",
                                                    "its metadata is not readable XML (%1).")
                            .arg(QString::fromUtf8(parsed.description())) };
    }
    // Only the exact value "3" passes. No claim at all is reported as a plain PDF, and a "2" as a
    // PDF/A-2 file.
    const QByteArray part = pdfaPart(xmp);
    if (part != "3") {
        throw Refusal { part.isEmpty() ? QCoreApplication::translate(
                            "FacturXPdf", "it is a plain PDF, not a PDF/A-3 file.")
                                       : QCoreApplication::translate(
                                             "FacturXPdf", "it is a PDF/A-%1 file, not PDF/A-3.")
                                             .arg(QString::fromLatin1(part)) };
    }
    Node rdf = firstElementIn(xmp, rdfNamespace, "RDF");
    if (!rdf) {
        throw Refusal { QCoreApplication::translate("FacturXPdf",
                                                    "its metadata holds no RDF description.") };
    }
    // Has to come before the lookups below: it can delete whole descriptions, and both first and
    // the about text point into the document, so they must come from a description that remains.
    removeFacturX(rdf);
    const RdfNames names(rdf);
    // Every description of the document is about the same resource.
    const Node first = firstElementIn(rdf, rdfNamespace, "Description");
    // Without a description, or without the attribute on it, the subject is the empty string.
    const char *about = first ? first.attribute(names("about").c_str()).value() : "";

    // An empty Node passes through child(), so the one check below covers both missing schemas and
    // a missing Bag. A bag that removeFacturX emptied is still there and is used again.
    Node bag = firstElementIn(rdf, extensionNamespace, "schemas").child(names("Bag").c_str());
    if (!bag) {
        Node extension = rdf.append_child(names("Description").c_str());
        extension.append_attribute(names("about").c_str()).set_value(about);
        extension.append_attribute("xmlns:pdfaExtension").set_value(extensionNamespace);
        extension.append_attribute("xmlns:pdfaSchema").set_value(schemaNamespace);
        extension.append_attribute("xmlns:pdfaProperty").set_value(propertyNamespace);
        bag = extension.append_child("pdfaExtension:schemas").append_child(names("Bag").c_str());
    }
    appendFacturXSchema(bag, names, level);

    // The fx prefix is declared on the new description itself, so it holds whatever the rest of
    // the metadata uses that prefix for.
    Node description = rdf.append_child(names("Description").c_str());
    description.append_attribute(names("about").c_str()).set_value(about);
    description.append_attribute("xmlns:fx").set_value(facturXNamespace);
    for (const FacturXProperty &property : facturXProperties(level)) {
        appendText(description, std::string("fx:") + property.name, property.value);
    }

    QByteArray out;
    xml::ByteArrayWriter writer(out);
    // The no-declaration flag only stops pugixml from adding an XML declaration of its own; one
    // that was parsed is written back.
    xmp.save(writer, " ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out;
}

// A date as PDF writes it, in UTC.
std::string pdfDate(const QDateTime &time)
{
    // An invalid time becomes the current one. The conversion comes before formatting because the
    // Z is added as fixed text: 14:30:00 at UTC+2 has to end in 123000Z.
    const QDateTime utc = (time.isValid() ? time : QDateTime::currentDateTimeUtc()).toUTC();
    return "D:" + utc.toString(QStringLiteral("yyyyMMddHHmmss")).toStdString() + 'Z';
}

bool namesFacturX(QPDFObjectHandle fileSpec)
{
    if (!fileSpec.isDictionary()) {
        return false;
    }
    // Either level's name under either key is enough. A missing key gives a null object, which is
    // not a string and is skipped.
    for (const char *key : { "/UF", "/F" }) {
        QPDFObjectHandle name = fileSpec.getKey(key);
        if (name.isString()
            && (name.getUTF8Value() == facturXFileName
                || name.getUTF8Value() == xrechnungFileName)) {
            return true;
        }
    }
    return false;
}

// Lists the embedded file's entry in the catalog's associated files, in place of an earlier
// Factur-X invoice.
void associate(QPDFObjectHandle root, QPDFObjectHandle fileSpec)
{
    QPDFObjectHandle files = root.getKey("/AF");
    if (!files.isArray()) {
        files = QPDFObjectHandle::newArray();
        // The handle and the catalog entry share one array, so the item appended at the end
        // reaches the catalog although the array was put there empty.
        root.replaceKey("/AF", files);
    }
    // Runs backwards because erasing moves later items down: when item 1 of three is erased, item
    // 2 takes its index but has already been looked at.
    for (int index = files.getArrayNItems() - 1; index >= 0; --index) {
        if (namesFacturX(files.getArrayItem(index))) {
            files.eraseItem(index);
        }
    }
    files.appendItem(fileSpec);
}

// The PDF with the invoice in it, as qpdf writes it.
QByteArray embedded(const QString &name, const QByteArray &pdfBytes, const FacturXInvoice &invoice)
{
    QPDF pdf;
    // Warnings are collected, not printed: a file qpdf has to mend is refused below.
    pdf.setSuppressWarnings(true);
    // A file with a broken cross-reference table now makes qpdf throw instead of rebuilding the
    // table.
    pdf.setAttemptRecovery(false);
    // qpdf reads from this buffer without copying it, so pdfBytes must outlive pdf. The name only
    // labels qpdf's messages.
    pdf.processMemoryFile(name.toStdString().c_str(), pdfBytes.constData(),
                          std::size_t(pdfBytes.size()));
    QPDFObjectHandle root = pdf.getRoot();
    QPDFObjectHandle metadata = root.getKey("/Metadata");
    if (!metadata.isStream()) {
        throw Refusal { QCoreApplication::translate("FacturXPdf",
                                                    "it is a plain PDF, not a PDF/A-3 file.") };
    }
    // Decodes general-purpose filters such as Flate, since withFacturX needs the plain XML.
    const std::shared_ptr<Buffer> stored = metadata.getStreamData(qpdf_dl_generalized);
    const QByteArray xmp
        = withFacturX(QByteArray(reinterpret_cast<const char *>(stored->getBuffer()),
                                 qsizetype(stored->getSize())),
                      invoice.level);
    // PDF/A wants the metadata readable without decoding: it is stored unfiltered.
    metadata.replaceStreamData(xmp.toStdString(), QPDFObjectHandle::newNull(),
                               QPDFObjectHandle::newNull());

    QPDFEFStreamObjectHelper file
        = QPDFEFStreamObjectHelper::createEFStream(pdf, invoice.xml.toStdString());
    file.setSubtype("text/xml");
    file.setModDate(pdfDate(invoice.modified));
    const char *fileName = facturXFileNameOf(invoice.level);
    QPDFFileSpecObjectHelper spec = QPDFFileSpecObjectHelper::createFileSpec(pdf, fileName, file);
    spec.setDescription(invoice.level == FacturXLevel::XRechnung
                            ? "The invoice as a Factur-X electronic invoice (XRechnung)"
                            : "The invoice as a Factur-X electronic invoice (EN 16931)");
    QPDFObjectHandle specObject = spec.getObjectHandle();
    specObject.replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Data"));
    // The embedded files list and the associated files both point to this entry. As an indirect
    // object it is written once and shared; a direct one would be written out in each place.
    if (!specObject.isIndirect()) {
        specObject = pdf.makeIndirectObject(specObject);
    }
    // An invoice embedded before under the other level's name goes, as it would under this one.
    QPDFEmbeddedFileDocumentHelper files(pdf);
    // Only the other name needs removing; an entry under the current name is overwritten by
    // replaceEmbeddedFile below. The associated files are cleared of both names in associate.
    for (const char *earlier : { facturXFileName, xrechnungFileName }) {
        if (std::strcmp(earlier, fileName) != 0) {
            files.removeEmbeddedFile(earlier);
        }
    }
    files.replaceEmbeddedFile(fileName, QPDFFileSpecObjectHelper(specObject));
    associate(root, specObject);

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // The warnings are checked only after writing because qpdf reads objects when they are first
    // needed, so damage in a part not used above may show up only now.
    writer.write();
    if (pdf.anyWarnings()) {
        const std::vector<QPDFExc> warnings = pdf.getWarnings();
        throw Refusal { QCoreApplication::translate("FacturXPdf", "qpdf found it damaged (%1).")
                            .arg(QString::fromStdString(
                                warnings.empty() ? std::string()
                                                 : warnings.front().getMessageDetail())) };
    }
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    // Copies the bytes, so the result does not depend on the writer's buffer, which ends with this
    // function.
    return QByteArray(reinterpret_cast<const char *>(written->getBuffer()),
                      qsizetype(written->getSize()));
}

} // namespace

// The attachment's name and the DocumentFileName property both come from here, which keeps the
// metadata in step with the file it names.
const char *facturXFileNameOf(FacturXLevel level)
{
    return level == FacturXLevel::XRechnung ? xrechnungFileName : facturXFileName;
}

QString embedFacturX(const QString &pdfPath, const FacturXInvoice &invoice)
{
    const QString shown = QDir::toNativeSeparators(pdfPath);
    QFile in(pdfPath);
    if (!in.open(QIODevice::ReadOnly)) {
        return QCoreApplication::translate("FacturXPdf", "The PDF %1 cannot be read: %2")
            .arg(shown, in.errorString());
    }
    const QByteArray original = in.readAll();
    // Closed before the new file takes its place, since Windows does not let a file that is held
    // open be replaced.
    in.close();
    QByteArray result;
    try {
        result = embedded(QFileInfo(pdfPath).fileName(), original, invoice);
    } catch (const Refusal &refusal) {
        // Refusal is not derived from std::exception, so it needs this handler of its own.
        return QCoreApplication::translate("FacturXPdf",
                                           "The e-invoice cannot be embedded in %1: %2")
            .arg(shown, refusal.reason);
    } catch (const std::exception &error) {
        return QCoreApplication::translate(
                   "FacturXPdf",
                   "The e-invoice cannot be embedded in %1: qpdf cannot read it (%2).")
            .arg(shown, QString::fromStdString(error.what()));
    }
    QSaveFile out(pdfPath);
    // Evaluated from left to right: commit is reached only after every byte has been written. If
    // it is not reached, QSaveFile discards its temporary file and the PDF keeps its old content.
    if (!out.open(QIODevice::WriteOnly) || out.write(result) != result.size() || !out.commit()) {
        return QCoreApplication::translate("FacturXPdf", "The PDF %1 cannot be written: %2")
            .arg(shown, out.errorString());
    }
    return QString();
}

QString embedFacturX(const QString &pdfPath, const QString &xmlPath)
{
    QFile xml(xmlPath);
    if (!xml.open(QIODevice::ReadOnly)) {
        return QCoreApplication::translate("FacturXPdf", "The e-invoice %1 cannot be read: %2")
            .arg(QDir::toNativeSeparators(xmlPath), xml.errorString());
    }
    // The level is left out and so takes its default, En16931; an XRechnung invoice has to go
    // through the other overload. The file's modification time becomes the attachment's date, and
    // the XML is embedded as read, without being parsed.
    const FacturXInvoice invoice { xml.readAll(), QFileInfo(xml).lastModified() };
    return embedFacturX(pdfPath, invoice);
}

} // namespace office
