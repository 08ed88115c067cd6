<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Columns</name>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>DueDateText</source>
        <translation>Tekst om forfaldsdato</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalingsbetingelse</translation>
    </message>
    <message>
        <source>PaymentDays</source>
        <translation>Betalingsfrist (dage)</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>InvoiceNo</source>
        <translation>Fakturanr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>InvoiceDate</source>
        <translation>Fakturadato</translation>
    </message>
    <message>
        <source>InvoiceDueDate</source>
        <translation>Forfaldsdato</translation>
    </message>
    <message>
        <source>SumThisInvoice</source>
        <translation>Sum denne faktura</translation>
    </message>
    <message>
        <source>SumTotalInvoice</source>
        <translation>Fakturaens total</translation>
    </message>
    <message>
        <source>MailSubject</source>
        <translation>Mailens emne</translation>
    </message>
    <message>
        <source>MailText</source>
        <translation>Mailens tekst</translation>
    </message>
</context>
<context>
    <name>ReferringRows</name>
    <message>
        <source>invoice</source>
        <translation>faktura</translation>
    </message>
    <message>
        <source>invoices</source>
        <translation>fakturaer</translation>
    </message>
    <message>
        <source>licence</source>
        <translation>licens</translation>
    </message>
    <message>
        <source>licences</source>
        <translation>licenser</translation>
    </message>
</context>
<context>
    <name>frmCountry</name>
    <message>
        <source>Countries</source>
        <translation>Lande</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>Landets navn:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Valuta:</translation>
    </message>
    <message>
        <source>Exchange Rate:</source>
        <translation>Valutakurs:</translation>
    </message>
    <message>
        <source>Country Short:</source>
        <translation>Landekode:</translation>
    </message>
    <message>
        <source>Telephone Prefix:</source>
        <translation>Telefonpræfiks:</translation>
    </message>
    <message>
        <source>The country's two-letter ISO 3166 code (DK, DE, NO), which electronic invoices give for an address</source>
        <translation>Landets ISO 3166-kode på to bogstaver (DK, DE, NO), som elektroniske fakturaer angiver for en adresse</translation>
    </message>
    <message>
        <source>ISO Code:</source>
        <translation>ISO-kode:</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Copy picture from clipboard</source>
        <translation>Indsæt billede fra udklipsholderen</translation>
    </message>
    <message>
        <source>Read picture from disk</source>
        <translation>Læs billede fra disken</translation>
    </message>
    <message>
        <source>Delete picture</source>
        <translation>Slet billede</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Country Allowance</source>
        <translation>Nyt land</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete this Country Allowance</source>
        <translation>Slet dette land</translation>
    </message>
    <message>
        <source>The flag stays as it was.</source>
        <translation>Flaget forbliver, som det var.</translation>
    </message>
    <message>
        <source>Load Picture from disk</source>
        <translation>Indlæs billede fra disken</translation>
    </message>
    <message>
        <source>New Record</source>
        <translation>Ny post</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Slet post</translation>
    </message>
    <message>
        <source>Do you really want to delete this Country ?</source>
        <translation>Vil du virkelig slette dette land?</translation>
    </message>
    <message>
        <source>Delete Country</source>
        <translation>Slet land</translation>
    </message>
    <message>
        <source>Country is deleted !!</source>
        <translation>Landet er slettet.</translation>
    </message>
</context>
<context>
    <name>frmDueDate</name>
    <message>
        <source>Payment Due Date Text</source>
        <translation>Tekster om forfaldsdato</translation>
    </message>
</context>
<context>
    <name>frmPayments</name>
    <message>
        <source>Payments</source>
        <translation>Betalingsbetingelser</translation>
    </message>
</context>
<context>
    <name>frmScreenLanguage</name>
    <message>
        <source>Screen Language</source>
        <translation>Skærmsprog</translation>
    </message>
    <message>
        <source>Invoice Text</source>
        <translation>Fakturatekster</translation>
    </message>
</context>
</TS>
