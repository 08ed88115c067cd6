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
    <message>
        <source>Where the company receives e-invoices: its Peppol endpoint (e.g. its CVR number, GLN or VAT ID), or for XRechnung an e-mail address</source>
        <translation>Wo die Firma E-Rechnungen empfängt: ihr Peppol-Endpunkt (z. B. CVR-Nummer, GLN oder USt-IdNr.) oder für XRechnung eine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Electronic Address:</source>
        <translation>Elektronische Adresse:</translation>
    </message>
    <message>
        <source>The scheme of the electronic address: 0184 a Danish CVR number, 0088 a GLN, 9930 a German VAT ID, EM an e-mail address (XRechnung only)</source>
        <translation>Das Schema der elektronischen Adresse: 0184 eine dänische CVR-Nummer, 0088 eine GLN, 9930 eine deutsche USt-IdNr., EM eine E-Mail-Adresse (nur XRechnung)</translation>
    </message>
    <message>
        <source>Address Scheme:</source>
        <translation>Adressschema:</translation>
    </message>
    <message>
        <source>Electronic Address: "%1" is no identifier of the scheme %2: %3.</source>
        <translation>Elektronische Adresse: „%1“ ist keine Kennung des Schemas %2: %3.</translation>
    </message>
    <message>
        <source>Address Scheme: give the scheme of the electronic address, such as 0184 for a Danish CVR number or EM for an e-mail address.</source>
        <translation>Adressschema: Geben Sie das Schema der elektronischen Adresse an, etwa 0184 für eine dänische CVR-Nummer oder EM für eine E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>Address Scheme: "%1" is not one of the electronic address schemes receivers know; choose one from the list.</source>
        <translation>Adressschema: „%1“ ist keines der Schemas für elektronische Adressen, die Empfänger kennen; wählen Sie eines aus der Liste.</translation>
    </message>
    <message>
        <source>The company's number in its register, e.g. its CVR number; a Danish company needs it for Peppol</source>
        <translation>Die Registernummer der Firma, z. B. ihre CVR-Nummer; eine dänische Firma braucht sie für Peppol</translation>
    </message>
    <message>
        <source>Legal Entity ID:</source>
        <translation>Registernummer:</translation>
    </message>
    <message>
        <source>The register the legal entity ID is of (ISO 6523): 0184 the Danish CVR, 0088 a GLN</source>
        <translation>Das Register der Registernummer (ISO 6523): 0184 das dänische CVR, 0088 eine GLN</translation>
    </message>
    <message>
        <source>Legal Entity Scheme:</source>
        <translation>Registerschema:</translation>
    </message>
    <message>
        <source>Legal Entity ID: "%1" is no identifier of the scheme %2: %3.</source>
        <translation>Registernummer: „%1“ ist keine Kennung des Schemas %2: %3.</translation>
    </message>
    <message>
        <source>Legal Entity Scheme: "%1" is no scheme of register numbers (ISO 6523); choose one from the list, such as 0184 for a Danish CVR number.</source>
        <translation>Registerschema: „%1“ ist kein Schema für Registernummern (ISO 6523); wählen Sie eines aus der Liste, etwa 0184 für eine dänische CVR-Nummer.</translation>
    </message>
    <message>
        <source>The person a buyer asks about an invoice</source>
        <translation>Die Person, an die sich ein Käufer mit Fragen zu einer Rechnung wendet</translation>
    </message>
    <message>
        <source>Contact Name:</source>
        <translation>Kontaktname:</translation>
    </message>
    <message>
        <source>The contact's phone number; when the box is empty, the company's phone number on Page 1</source>
        <translation>Die Telefonnummer des Kontakts; ist das Feld leer, die Telefonnummer der Firma auf Seite 1</translation>
    </message>
    <message>
        <source>Contact Phone:</source>
        <translation>Kontakttelefon:</translation>
    </message>
    <message>
        <source>The contact's e-mail address; when the box is empty, the company's e-mail address on Page 1</source>
        <translation>Die E-Mail-Adresse des Kontakts; ist das Feld leer, die E-Mail-Adresse der Firma auf Seite 1</translation>
    </message>
    <message>
        <source>Contact E-mail:</source>
        <translation>Kontakt-E-Mail:</translation>
    </message>
    <message>
        <source>Contact E-mail: "%1" is no e-mail address: %2.</source>
        <translation>Kontakt-E-Mail: „%1“ ist keine E-Mail-Adresse: %2.</translation>
    </message>
</context>
</TS>
