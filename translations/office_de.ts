<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FacturXPdf</name>
    <message>
        <source>its metadata is not readable XML (%1).</source>
        <translation>seine Metadaten sind kein lesbares XML (%1).</translation>
    </message>
    <message>
        <source>it is a plain PDF, not a PDF/A-3 file.</source>
        <translation>es ist ein einfaches PDF, keine PDF/A-3-Datei.</translation>
    </message>
    <message>
        <source>it is a PDF/A-%1 file, not PDF/A-3.</source>
        <translation>es ist eine PDF/A-%1-Datei, nicht PDF/A-3.</translation>
    </message>
    <message>
        <source>its metadata holds no RDF description.</source>
        <translation>seine Metadaten enthalten keine RDF-Beschreibung.</translation>
    </message>
    <message>
        <source>qpdf found it damaged (%1).</source>
        <translation>qpdf hat es als beschädigt erkannt (%1).</translation>
    </message>
    <message>
        <source>The PDF %1 cannot be read: %2</source>
        <translation>Das PDF %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The e-invoice cannot be embedded in %1: %2</source>
        <translation>Die E-Rechnung kann nicht in %1 eingebettet werden: %2</translation>
    </message>
    <message>
        <source>The e-invoice cannot be embedded in %1: qpdf cannot read it (%2).</source>
        <translation>Die E-Rechnung kann nicht in %1 eingebettet werden: qpdf kann es nicht lesen (%2).</translation>
    </message>
    <message>
        <source>The PDF %1 cannot be written: %2</source>
        <translation>Das PDF %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The e-invoice %1 cannot be read: %2</source>
        <translation>Die E-Rechnung %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>OdfDocument</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2 cannot be read: %3</source>
        <translation>%1 ist beschädigt: %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>The template %1 does not exist.</source>
        <translation>Die Vorlage %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not an ODF document (%2).</source>
        <translation>%1 ist kein ODF-Dokument (%2).</translation>
    </message>
    <message>
        <source>%1 is not an ODF text document or template (its type is "%2").</source>
        <translation>%1 ist kein ODF-Textdokument und keine Vorlage (sein Typ ist „%2“).</translation>
    </message>
    <message>
        <source>%1 is protected by a password and cannot serve as a template.</source>
        <translation>%1 ist durch ein Kennwort geschützt und kann nicht als Vorlage dienen.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>The document has no frame named %1.</source>
        <translation>Das Dokument hat keinen Rahmen namens %1.</translation>
    </message>
    <message>
        <source>The picture for %1 is no PNG picture.</source>
        <translation>Das Bild für %1 ist kein PNG-Bild.</translation>
    </message>
</context>
<context>
    <name>OdfPackage</name>
    <message>
        <source>%1 is not a zip archive: %2</source>
        <translation>%1 ist kein Zip-Archiv: %2</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 MB</source>
        <translation>es entpackt sich zu mehr als %1 MB</translation>
    </message>
    <message>
        <source>entry %1 cannot be read</source>
        <translation>der Eintrag %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it holds two entries named %1</source>
        <translation>es enthält zwei Einträge namens %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2: %3</source>
        <translation>%1 kann nicht geschrieben werden: %2: %3</translation>
    </message>
</context>
<context>
    <name>PdfConversion</name>
    <message>
        <source>A PDF copy is being made already.</source>
        <translation>Es wird bereits eine PDF-Kopie erstellt.</translation>
    </message>
    <message>
        <source>LibreOffice is not installed on this computer.</source>
        <translation>LibreOffice ist auf diesem Computer nicht installiert.</translation>
    </message>
    <message>
        <source>No folder for LibreOffice's settings can be made: %1</source>
        <translation>Es kann kein Ordner für die Einstellungen von LibreOffice angelegt werden: %1</translation>
    </message>
    <message>
        <source>LibreOffice could not be started.</source>
        <translation>LibreOffice konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The PDF copy was cancelled.</source>
        <translation>Die PDF-Kopie wurde abgebrochen.</translation>
    </message>
    <message>
        <source>LibreOffice made no PDF (exit code %1).</source>
        <translation>LibreOffice hat kein PDF erstellt (Rückgabewert %1).</translation>
    </message>
    <message>
        <source>LibreOffice made no PDF: %1</source>
        <translation>LibreOffice hat kein PDF erstellt: %1</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>WordApplication</name>
    <message>
        <source>%1 could not be opened in the word processor.</source>
        <translation>%1 konnte nicht in der Textverarbeitung geöffnet werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is there already and is kept as it is.</source>
        <translation>%1 ist bereits vorhanden und bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>No file can be made in %1: %2</source>
        <translation>In %1 kann keine Datei angelegt werden: %2</translation>
    </message>
</context>
</TS>
