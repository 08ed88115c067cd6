/*
 * Checks that xml::serialize() gives, byte for byte, what pugixml's own writer gives for the same
 * tree. The documents are parsed from bytes or built node by node, then written twice: by the code
 * under test and by writtenByPugixml(), which serves as the reference. No expected text is spelled
 * out, so the expectation follows the pugixml that is linked. The last test takes its reference
 * earlier, before the child to be left out exists.
 */
#include "office/XmlWalk.h"

#include <QTest>

using namespace office;

namespace {

// What pugixml itself writes for the document, as the engine wrote its parts before.
QByteArray writtenByPugixml(const pugi::xml_document &document)
{
    std::string out;
    // pugixml hands its output over in pieces, so write() appends rather than assigns. The string
    // is held by reference and has to outlive the writer, hence its declaration first.
    struct Writer : pugi::xml_writer
    {
        std::string &text;
        explicit Writer(std::string &target)
            : text(target)
        {
        }
        void write(const void *data, size_t size) override
        {
            text.append(static_cast<const char *>(data), size);
        }
    } writer(out);
    // The flag keeps back only the declaration pugixml would add by itself, as the fixed one is
    // put in front below. A declaration that is a node of the tree is still written, after that
    // fixed one.
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
        + QByteArray::fromStdString(out);
}

} // namespace

class TestXmlOutput : public QObject
{
    Q_OBJECT

private slots:
    void writesWhatPugixmlWrites_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<unsigned int>("options");
        const unsigned int parts = xml::parseOptions;
        // Unlike pugixml's default options, parse_full keeps comments, instructions, the
        // declaration and the doctype as nodes, so that there is something of each kind to write.
        const unsigned int everything = pugi::parse_full;
        QTest::newRow("elements, attributes, empty elements, blanks between")
            << QByteArray("<office:document-content xmlns:office=\"urn:o\" office:version=\"1.3\">"
                          "\n  <table:table-row><table:table-cell table:style-name=\"A1\">"
                          "<text:p text:style-name=\"P\"/></table:table-cell>\r\n"
                          "<table:table-cell/></table:table-row>\t\n</office:document-content>")
            << parts;
        QTest::newRow("text with markup, quotes and characters beyond ASCII")
            << QByteArray("<p>Fix &quot;&lt;b&gt;&quot; &amp; 'x' \xe2\x80\x93 \xe2\x9c\x93 "
                          "\xf0\x9f\x98\x80 a]]&gt;b</p>")
            << parts;
        QTest::newRow("attribute values that need escaping")
            << QByteArray("<p a=\"x &amp; y\" b=\"&lt;\" c=\"&quot;q&quot;\" d=\"it's\" "
                          "e=\"tab&#9;nl&#10;cr&#13;\" f=\"\" g=\"&gt;\" h=\"plain\"><q/></p>")
            << parts;
        // No CDATA section can hold "]]>", so the source splits it: the first section holds "x]]",
        // the second ">y". The "--" inside the comment is not allowed in XML; pugixml reads it all
        // the same and puts a blank between the hyphens on writing.
        QTest::newRow("comments, CDATA, instructions, declaration, doctype")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE p><?pi data?><!-- a -- b -->"
                          "<p><![CDATA[x]]]]><![CDATA[>y]]><!--c--><?go on?>t</p><!--end-->")
            << everything;
    }

    // Every node kind, and every byte that needs care, comes out as pugixml writes it.
    void writesWhatPugixmlWrites()
    {
        QFETCH(QByteArray, xml);
        QFETCH(unsigned int, options);
        pugi::xml_document document;
        QVERIFY(document.load_buffer(xml.constData(), size_t(xml.size()), options));
        QCOMPARE(xml::serialize(document), writtenByPugixml(document));
    }

    // Control characters set by hand (no file can carry them) are left to pugixml, wherever
    // they stand, and so is an element whose value has to be escaped.
    void controlCharactersAsPugixmlWritesThem()
    {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("root");
        // The literal is split because a hex escape takes in all hex digits that follow: the "a"
        // and "f" of "after" would become part of the character code.
        root.append_child(pugi::node_pcdata)
            .set_value("before\x01"
                       "after & <more>");
        pugi::xml_node element = root.append_child("e");
        element.append_attribute("a").set_value("bell\x07");
        element.append_child(pugi::node_pcdata).set_value("inside");
        // This plain element follows the one with the control character, so it shows that the
        // output goes on correctly after it.
        root.append_child("f").append_attribute("b").set_value("fine");
        QCOMPARE(xml::serialize(document), writtenByPugixml(document));
    }

    // A document far larger than the first buffer, of rows that share their strings.
    void largeDocument()
    {
        pugi::xml_document document;
        pugi::xml_node table = document.append_child("table:table");
        pugi::xml_node model = table.append_child("table:table-row");
        model.append_child("table:table-cell").append_attribute("table:style-name").set_value("C");
        // The text goes into the copy, never into the model, so each copy starts from an empty
        // cell. Row 7 reads "7 & more", which puts an ampersand to escape in each copied row.
        for (int row = 0; row < 20000; ++row) {
            pugi::xml_node copy = table.append_copy(model);
            copy.first_child()
                .append_child(pugi::node_pcdata)
                .set_value(QByteArray::number(row).append(" & more").constData());
        }
        QCOMPARE(xml::serialize(document), writtenByPugixml(document));
    }

    void leavesOutTheChildAsked()
    {
        const QByteArray xml("<root><a/></root>");
        pugi::xml_document document;
        QVERIFY(document.load_buffer(xml.constData(), size_t(xml.size()), xml::parseOptions));
        pugi::xml_node kept = document.append_child("kept");
        kept.append_child("x");
        // Taken while the second top-level element does not exist yet: leaving it out later must
        // give the same bytes, with no trace of it or of its child.
        const QByteArray expected = writtenByPugixml(document);
        pugi::xml_node aside = document.append_child("aside");
        aside.append_child("y");
        QCOMPARE(xml::serialize(document, aside), expected);
    }
};

// No application object is needed, as only trees and byte arrays are handled.
QTEST_APPLESS_MAIN(TestXmlOutput)
#include "tst_xmloutput.moc"
