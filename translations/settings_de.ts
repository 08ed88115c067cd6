<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>frmAbout</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>This program is created by %1</source>
        <translation>Dieses Programm ist von %1</translation>
    </message>
    <message>
        <source>E-Mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>URL: %1</source>
        <translation>URL: %1</translation>
    </message>
    <message>
        <source>Please feel free to use the source code at your wish</source>
        <translation>Den Quellcode dürfen Sie nach Belieben verwenden</translation>
    </message>
    <message>
        <source>Write a mail to the author</source>
        <translation>Dem Autor eine E-Mail schreiben</translation>
    </message>
    <message>
        <source>Open the author's web site</source>
        <translation>Die Website des Autors öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmKeyAscii</name>
    <message>
        <source>Show keyboard combinations</source>
        <translation>Tastenkombinationen anzeigen</translation>
    </message>
    <message>
        <source>Press a key.</source>
        <translation>Drücken Sie eine Taste.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The ASCII combination is: %1</source>
        <translation>Der ASCII-Code ist: %1</translation>
    </message>
</context>
<context>
    <name>frmPasword</name>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>The user name on this computer is:</source>
        <translation>Der Benutzername auf diesem Computer ist:</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
</context>
<context>
    <name>frmUser</name>
    <message>
        <source>Quote Numbers:</source>
        <translation>Angebotsnummern:</translation>
    </message>
    <message>
        <source>How quotes are numbered: {YYYY} is the year, {NNNN} the counter (four digits), which starts at 1 each year, e.g. Q-{YYYY}-{NNNN} gives Q-2027-0001</source>
        <translation>Wie Angebote nummeriert werden: {YYYY} ist das Jahr, {NNNN} der Zähler (vier Stellen), der jedes Jahr bei 1 beginnt, z. B. ergibt Q-{YYYY}-{NNNN} Q-2027-0001</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>The company settings</source>
        <translation>Der Firmendatensatz</translation>
    </message>
    <message>
        <source>Record Update</source>
        <translation>Datensatz aktualisieren</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Seite 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Seite 2</translation>
    </message>
    <message>
        <source>E-Invoice</source>
        <translation>E-Rechnung</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Save the company settings and close the window</source>
        <translation>Firmendaten speichern und das Fenster schließen</translation>
    </message>
    <message>
        <source>VAT ID:</source>
        <translation>USt-IdNr.:</translation>
    </message>
    <message>
        <source>The company's VAT identifier with its country's two letters, e.g. DK12345678</source>
        <translation>Die USt-IdNr. der Firma mit den zwei Buchstaben ihres Landes, z. B. DE123456789</translation>
    </message>
    <message>
        <source>Tax Number:</source>
        <translation>Steuernummer:</translation>
    </message>
    <message>
        <source>The company's national tax number</source>
        <translation>Die Steuernummer der Firma beim Finanzamt</translation>
    </message>
    <message>
        <source>IBAN:</source>
        <translation>IBAN:</translation>
    </message>
    <message>
        <source>The company's IBAN, e.g. DK50 0040 0440 1162 43; it is shown in groups of four</source>
        <translation>Die IBAN der Firma, z. B. DE89 3704 0044 0532 0130 00; sie wird in Vierergruppen angezeigt</translation>
    </message>
    <message>
        <source>BIC:</source>
        <translation>BIC:</translation>
    </message>
    <message>
        <source>The bank's BIC (SWIFT code) of 8 or 11 characters, e.g. DABADKKK</source>
        <translation>Die BIC (SWIFT-Code) der Bank mit 8 oder 11 Zeichen, z. B. COBADEFFXXX</translation>
    </message>
    <message>
        <source>Invoice Currency:</source>
        <translation>Rechnungswährung:</translation>
    </message>
    <message>
        <source>Invoice Currency: give the invoices' currency as its ISO 4217 code, such as EUR.</source>
        <translation>Rechnungswährung: Geben Sie die Währung der Rechnungen als ISO-4217-Code an, etwa EUR.</translation>
    </message>
    <message>
        <source>The invoices' currency as its ISO 4217 code, e.g. EUR; the printed invoice, its payment code and its e-invoice all use it</source>
        <translation>Die Währung der Rechnungen als ISO-4217-Code, z. B. EUR; die gedruckte Rechnung, ihr Zahlungscode und ihre E-Rechnung verwenden sie</translation>
    </message>
    <message>
        <source>A bank account that is no IBAN, printed on the giro form when the IBAN box is empty</source>
        <translation>Ein Bankkonto ohne IBAN, das auf dem Überweisungsträger steht, wenn das Feld IBAN leer ist</translation>
    </message>
    <message>
        <source>Other Account:</source>
        <translation>Anderes Konto:</translation>
    </message>
    <message>
        <source>The folder the program writes its documents to; invoices go into its folder Invoices</source>
        <translation>Der Ordner, in den das Programm seine Dokumente schreibt; Rechnungen kommen in dessen Ordner Invoices</translation>
    </message>
    <message>
        <source>Documents Folder:</source>
        <translation>Dokumentenordner:</translation>
    </message>
    <message>
        <source>Choose the documents folder</source>
        <translation>Dokumentenordner wählen</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Dokumentenordner</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Firmenname:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Anschrift:</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>Town:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Phone Prefix:</source>
        <translation>Vorwahl:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Fax Number:</source>
        <translation>Faxnummer:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Internet URL:</source>
        <translation>Internetadresse:</translation>
    </message>
    <message>
        <source>Hourly Wage:</source>
        <translation>Stundensatz:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>Next free Invoice No.:</source>
        <translation>Nächste Rechnungsnr.:</translation>
    </message>
    <message>
        <source>Electronic Signature:</source>
        <translation>E-Mail-Signatur:</translation>
    </message>
    <message>
        <source>Country VAT:</source>
        <translation>USt.-Satz:</translation>
    </message>
    <message>
        <source>Payment term:</source>
        <translation>Zahlungsbedingung:</translation>
    </message>
    <message>
        <source>Payment days:</source>
        <translation>Zahlungsziel:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Late payment text:</source>
        <translation>Verzugshinweis:</translation>
    </message>
    <message>
        <source>Screen Language</source>
        <translation>Bildschirmsprache</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>Firmenlogo</translation>
    </message>
    <message>
        <source>Paste picture from the Clipboard</source>
        <translation>Bild aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Copy the picture to the Clipboard</source>
        <translation>Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Delete this Picture</source>
        <translation>Dieses Bild löschen</translation>
    </message>
    <message>
        <source>Read a picture from a disk file</source>
        <translation>Bild aus einer Datei lesen</translation>
    </message>
    <message>
        <source>The logo stays as it was.</source>
        <translation>Das Logo bleibt, wie es war.</translation>
    </message>
    <message>
        <source>Load Picture from disk</source>
        <translation>Bild von der Festplatte laden</translation>
    </message>
    <message>
        <source>Documents Folder: '%1' is no whole path of a folder; give one that starts with /, such as %2, or leave the box empty for that one.</source>
        <translation>Dokumentenordner: „%1“ ist kein vollständiger Pfad eines Ordners; geben Sie einen an, der mit / beginnt, etwa %2, oder lassen Sie das Feld für diesen leer.</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Sicherungen:</translation>
    </message>
</context>
</TS>
