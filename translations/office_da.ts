<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>FacturXPdf</name>
    <message>
        <source>its metadata is not readable XML (%1).</source>
        <translation>dens metadata er ikke læsbar XML (%1).</translation>
    </message>
    <message>
        <source>it is a plain PDF, not a PDF/A-3 file.</source>
        <translation>det er en almindelig PDF, ikke en PDF/A-3-fil.</translation>
    </message>
    <message>
        <source>it is a PDF/A-%1 file, not PDF/A-3.</source>
        <translation>det er en PDF/A-%1-fil, ikke PDF/A-3.</translation>
    </message>
    <message>
        <source>its metadata holds no RDF description.</source>
        <translation>dens metadata indeholder ingen RDF-beskrivelse.</translation>
    </message>
    <message>
        <source>qpdf found it damaged (%1).</source>
        <translation>qpdf fandt den beskadiget (%1).</translation>
    </message>
    <message>
        <source>The PDF %1 cannot be read: %2</source>
        <translation>PDF'en %1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>The e-invoice cannot be embedded in %1: %2</source>
        <translation>E-fakturaen kan ikke indlejres i %1: %2</translation>
    </message>
    <message>
        <source>The e-invoice cannot be embedded in %1: qpdf cannot read it (%2).</source>
        <translation>E-fakturaen kan ikke indlejres i %1: qpdf kan ikke læse den (%2).</translation>
    </message>
    <message>
        <source>The PDF %1 cannot be written: %2</source>
        <translation>PDF'en %1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>The e-invoice %1 cannot be read: %2</source>
        <translation>E-fakturaen %1 kan ikke læses: %2</translation>
    </message>
</context>
<context>
    <name>OdfDocument</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2 cannot be read: %3</source>
        <translation>%1 er beskadiget: %2 kan ikke læses: %3</translation>
    </message>
    <message>
        <source>The template %1 does not exist.</source>
        <translation>Skabelonen %1 findes ikke.</translation>
    </message>
    <message>
        <source>%1 is not an ODF document (%2).</source>
        <translation>%1 er ikke et ODF-dokument (%2).</translation>
    </message>
    <message>
        <source>%1 is not an ODF text document or template (its type is "%2").</source>
        <translation>%1 er ikke et ODF-tekstdokument eller en skabelon (dens type er "%2").</translation>
    </message>
    <message>
        <source>%1 is protected by a password and cannot serve as a template.</source>
        <translation>%1 er beskyttet af en adgangskode og kan ikke bruges som skabelon.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 er beskadiget: %2.</translation>
    </message>
    <message>
        <source>The document has no frame named %1.</source>
        <translation>Dokumentet har ingen ramme med navnet %1.</translation>
    </message>
    <message>
        <source>The picture for %1 is no PNG picture.</source>
        <translation>Billedet til %1 er ikke et PNG-billede.</translation>
    </message>
</context>
<context>
    <name>OdfPackage</name>
    <message>
        <source>%1 is not a zip archive: %2</source>
        <translation>%1 er ikke et zip-arkiv: %2</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 MB</source>
        <translation>den udpakkes til mere end %1 MB</translation>
    </message>
    <message>
        <source>entry %1 cannot be read</source>
        <translation>posten %1 kan ikke læses</translation>
    </message>
    <message>
        <source>it holds two entries named %1</source>
        <translation>den indeholder to poster med navnet %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kan ikke åbnes: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 er beskadiget: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2: %3</source>
        <translation>%1 kan ikke skrives: %2: %3</translation>
    </message>
</context>
<context>
    <name>PdfConversion</name>
    <message>
        <source>A PDF copy is being made already.</source>
        <translation>Der laves allerede en PDF-kopi.</translation>
    </message>
    <message>
        <source>LibreOffice is not installed on this computer.</source>
        <translation>LibreOffice er ikke installeret på denne computer.</translation>
    </message>
    <message>
        <source>No folder for LibreOffice's settings can be made: %1</source>
        <translation>Der kan ikke oprettes en mappe til LibreOffices indstillinger: %1</translation>
    </message>
    <message>
        <source>LibreOffice could not be started.</source>
        <translation>LibreOffice kunne ikke startes.</translation>
    </message>
    <message>
        <source>The PDF copy was cancelled.</source>
        <translation>PDF-kopien blev annulleret.</translation>
    </message>
    <message>
        <source>LibreOffice made no PDF (exit code %1).</source>
        <translation>LibreOffice lavede ingen PDF (returkode %1).</translation>
    </message>
    <message>
        <source>LibreOffice made no PDF: %1</source>
        <translation>LibreOffice lavede ingen PDF: %1</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Side %1 af %2</translation>
    </message>
</context>
<context>
    <name>WordApplication</name>
    <message>
        <source>%1 could not be opened in the word processor.</source>
        <translation>%1 kunne ikke åbnes i tekstbehandlingen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Mappen %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>%1 is there already and is kept as it is.</source>
        <translation>%1 findes allerede og bevares, som den er.</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 kan ikke oprettes: %2</translation>
    </message>
    <message>
        <source>No file can be made in %1: %2</source>
        <translation>Der kan ikke oprettes en fil i %1: %2</translation>
    </message>
</context>
</TS>
