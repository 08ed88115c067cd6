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
</context>
</TS>
