<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Columns</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>DueDateText</source>
        <translation>Text zum Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlungsbedingung</translation>
    </message>
    <message>
        <source>PaymentDays</source>
        <translation>Zahlungsziel (Tage)</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>InvoiceNo</source>
        <translation>Rechnungsnr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>InvoiceDate</source>
        <translation>Rechnungsdatum</translation>
    </message>
    <message>
        <source>InvoiceDueDate</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>SumThisInvoice</source>
        <translation>Summe dieser Rechnung</translation>
    </message>
    <message>
        <source>SumTotalInvoice</source>
        <translation>Gesamtbetrag der Rechnung</translation>
    </message>
    <message>
        <source>MailSubject</source>
        <translation>Betreff der Mail</translation>
    </message>
    <message>
        <source>MailText</source>
        <translation>Text der Mail</translation>
    </message>
    <message>
        <source>QuoteMailSubject</source>
        <translation>Betreff der Angebotsmail</translation>
    </message>
    <message>
        <source>QuoteMailText</source>
        <translation>Text der Angebotsmail</translation>
    </message>
    <message>
        <source>CreditNote</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>CreditNoteFor</source>
        <translation>Gutschrift zu</translation>
    </message>
    <message>
        <source>CreditNoteSetAgainst</source>
        <translation>Gutschrift verrechnet</translation>
    </message>
    <message>
        <source>ReminderHeading1</source>
        <translation>Mahnung 1 Überschrift</translation>
    </message>
    <message>
        <source>ReminderHeading2</source>
        <translation>Mahnung 2 Überschrift</translation>
    </message>
    <message>
        <source>ReminderHeading3</source>
        <translation>Mahnung 3 Überschrift</translation>
    </message>
    <message>
        <source>ReminderText1</source>
        <translation>Mahnung 1 Text</translation>
    </message>
    <message>
        <source>ReminderText2</source>
        <translation>Mahnung 2 Text</translation>
    </message>
    <message>
        <source>ReminderText3</source>
        <translation>Mahnung 3 Text</translation>
    </message>
    <message>
        <source>ReminderOpenAmount</source>
        <translation>Mahnung offener Betrag</translation>
    </message>
    <message>
        <source>ReminderFee</source>
        <translation>Mahngebühr</translation>
    </message>
    <message>
        <source>ReminderNoFee</source>
        <translation>Mahnung ohne Gebühr</translation>
    </message>
    <message>
        <source>ReminderToPay</source>
        <translation>Mahnung zu zahlen</translation>
    </message>
    <message>
        <source>ReminderClosing</source>
        <translation>Mahnung Grußformel</translation>
    </message>
    <message>
        <source>ReminderMailSubject</source>
        <translation>Betreff der Mahnungsmail</translation>
    </message>
    <message>
        <source>ReminderMailText</source>
        <translation>Text der Mahnungsmail</translation>
    </message>
</context>
<context>
    <name>CustomerStore</name>
    <message>
        <source>The customer '%1' was not deleted: %2 still refers to it. Delete those first, or keep the customer.</source>
        <translation>Der Kunde „%1“ wurde nicht gelöscht: %2 verweist noch auf ihn. Löschen Sie diese zuerst, oder behalten Sie den Kunden.</translation>
    </message>
    <message>
        <source>The customer '%1' was not deleted: %2 still refer to it. Delete those first, or keep the customer.</source>
        <translation>Der Kunde „%1“ wurde nicht gelöscht: %2 verweisen noch auf ihn. Löschen Sie diese zuerst, oder behalten Sie den Kunden.</translation>
    </message>
</context>
<context>
    <name>ReferringRows</name>
    <message>
        <source>invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>invoices</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>licences</source>
        <translation>Lizenzen</translation>
    </message>
</context>
<context>
    <name>frmCountry</name>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>Ländername:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>Exchange Rate:</source>
        <translation>Wechselkurs:</translation>
    </message>
    <message>
        <source>Country Short:</source>
        <translation>Länderkürzel:</translation>
    </message>
    <message>
        <source>Telephone Prefix:</source>
        <translation>Telefonvorwahl:</translation>
    </message>
    <message>
        <source>The country's two-letter ISO 3166 code (DK, DE, NO), which electronic invoices give for an address</source>
        <translation>Der zweibuchstabige ISO-3166-Code des Landes (DK, DE, NO), den elektronische Rechnungen für eine Anschrift angeben</translation>
    </message>
    <message>
        <source>ISO Code:</source>
        <translation>ISO-Code:</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>Copy picture from clipboard</source>
        <translation>Bild aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Read picture from disk</source>
        <translation>Bild von der Festplatte lesen</translation>
    </message>
    <message>
        <source>Delete picture</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Country Allowance</source>
        <translation>Neues Land</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete this Country Allowance</source>
        <translation>Dieses Land löschen</translation>
    </message>
    <message>
        <source>The flag stays as it was.</source>
        <translation>Die Flagge bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Load Picture from disk</source>
        <translation>Bild von der Festplatte laden</translation>
    </message>
    <message>
        <source>New Record</source>
        <translation>Neuer Datensatz</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete this Country ?</source>
        <translation>Wollen Sie dieses Land wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Country</source>
        <translation>Land löschen</translation>
    </message>
    <message>
        <source>Country is deleted !!</source>
        <translation>Das Land ist gelöscht.</translation>
    </message>
</context>
<context>
    <name>frmCustomer</name>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>The customer register is not open.</source>
        <translation>Die Kundenkartei ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The customer has no name. Type the customer's name into the Name box; a customer is found by it in the list, on invoices and licences.</source>
        <translation>Der Kunde hat keinen Namen. Geben Sie den Namen des Kunden in das Feld „Name“ ein; über ihn wird ein Kunde in der Liste, auf Rechnungen und bei Lizenzen gefunden.</translation>
    </message>
    <message>
        <source>Write a mail to the customer</source>
        <translation>E-Mail an den Kunden schreiben</translation>
    </message>
    <message>
        <source>Open the customer's web site</source>
        <translation>Website des Kunden öffnen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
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
        <source>Payment:</source>
        <translation>Zahlung:</translation>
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
        <source>E-mail Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Internet URL:</source>
        <translation>Internetadresse:</translation>
    </message>
    <message>
        <source>Customer Contact:</source>
        <translation>Ansprechpartner:</translation>
    </message>
    <message>
        <source>On Mail List:</source>
        <translation>Im Mailverteiler:</translation>
    </message>
    <message>
        <source>Electronic Address:</source>
        <translation>Elektronische Adresse:</translation>
    </message>
    <message>
        <source>VAT Calculation:</source>
        <translation>USt. berechnen:</translation>
    </message>
    <message>
        <source>E-Invoice:</source>
        <translation>E-Rechnung:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>The e-invoice the customer takes: EN 16931 inside the PDF, or XRechnung or Peppol BIS Billing as the XML file alone</source>
        <translation>Die E-Rechnung, die der Kunde annimmt: EN 16931 im PDF, oder XRechnung bzw. Peppol BIS Billing allein als XML-Datei</translation>
    </message>
    <message>
        <source>Where the customer receives e-invoices: its Peppol endpoint (e.g. its CVR number, GLN or VAT ID), or for XRechnung an e-mail address</source>
        <translation>Wo der Kunde E-Rechnungen empfängt: sein Peppol-Endpunkt (z. B. seine CVR-Nummer, GLN oder USt-IdNr.) oder für XRechnung eine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>The scheme of the electronic address: 0184 a Danish CVR number, 0088 a GLN, 9930 a German VAT ID, EM an e-mail address (XRechnung only)</source>
        <translation>Das Schema der elektronischen Adresse: 0184 eine dänische CVR-Nummer, 0088 eine GLN, 9930 eine deutsche USt-IdNr., EM eine E-Mail-Adresse (nur XRechnung)</translation>
    </message>
    <message>
        <source>The reference the customer asks invoices to carry (e.g. a Leitweg-ID)</source>
        <translation>Die Referenz, die Rechnungen an den Kunden tragen sollen (z. B. eine Leitweg-ID)</translation>
    </message>
    <message>
        <source>Buyer Reference:</source>
        <translation>Käuferreferenz:</translation>
    </message>
    <message>
        <source>The customer's VAT identifier with its country's two letters, e.g. DE123456789</source>
        <translation>Die USt-IdNr. des Kunden mit den zwei Buchstaben seines Landes, z. B. DE123456789</translation>
    </message>
    <message>
        <source>VAT ID:</source>
        <translation>USt-IdNr.:</translation>
    </message>
    <message>
        <source>Without VAT calculation: E (exempt), AE (reverse charge) or O (outside the scope of VAT)</source>
        <translation>Ohne USt.-Berechnung: E (steuerfrei), AE (Steuerschuldnerschaft des Leistungsempfängers) oder O (nicht steuerbar)</translation>
    </message>
    <message>
        <source>VAT Category:</source>
        <translation>Steuerkategorie:</translation>
    </message>
    <message>
        <source>Why an invoice without VAT carries none, as the invoice states it</source>
        <translation>Warum eine Rechnung ohne USt. keine ausweist, wie es auf der Rechnung steht</translation>
    </message>
    <message>
        <source>Exemption Text:</source>
        <translation>Befreiungsgrund:</translation>
    </message>
    <message>
        <source>The new customer has no name. Type the customer's name into the Name box, or press Escape to give the new customer up.</source>
        <translation>Der neue Kunde hat keinen Namen. Geben Sie den Namen des Kunden in das Feld „Name“ ein, oder drücken Sie Esc, um den neuen Kunden zu verwerfen.</translation>
    </message>
    <message>
        <source>New Record</source>
        <translation>Neuer Datensatz</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Kunden löschen</translation>
    </message>
    <message>
        <source>Delete the customer '%1'?</source>
        <translation>Den Kunden „%1“ löschen?</translation>
    </message>
    <message>
        <source>The customer '%1' was deleted.</source>
        <translation>Der Kunde „%1“ wurde gelöscht.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>The web address "%1" could not be opened.</source>
        <translation>Die Internetadresse „%1“ konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>frmDueDate</name>
    <message>
        <source>Payment Due Date Text</source>
        <translation>Texte zum Fälligkeitsdatum</translation>
    </message>
</context>
<context>
    <name>frmPayments</name>
    <message>
        <source>Payments</source>
        <translation>Zahlungsbedingungen</translation>
    </message>
</context>
<context>
    <name>frmScreenLanguage</name>
    <message>
        <source>Screen Language</source>
        <translation>Bildschirmsprache</translation>
    </message>
    <message>
        <source>Invoice Text</source>
        <translation>Rechnungstexte</translation>
    </message>
    <message>
        <source>The new texts have no language: type its code in the Language column (such as DAN).</source>
        <translation>Die neuen Texte haben keine Sprache: Geben Sie deren Kürzel in der Spalte „Sprache“ ein (etwa DAN).</translation>
    </message>
    <message>
        <source>The language %1 has its texts already, in another row: change them there.</source>
        <translation>Die Sprache %1 hat ihre Texte bereits in einer anderen Zeile: Ändern Sie sie dort.</translation>
    </message>
</context>
</TS>
