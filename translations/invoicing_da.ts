<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>InvoiceLife</name>
    <message>
        <source>draft</source>
        <translation>kladde</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>udstedt</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>sendt</translation>
    </message>
    <message>
        <source>partly paid</source>
        <translation>delvist betalt</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>betalt</translation>
    </message>
    <message>
        <source>overdue</source>
        <translation>forfalden</translation>
    </message>
    <message>
        <source>credited</source>
        <translation>krediteret</translation>
    </message>
    <message>
        <source>credit note</source>
        <translation>kreditnota</translation>
    </message>
</context>
<context>
    <name>InvoiceListDialog</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Reminder...</source>
        <translation>&amp;Rykker...</translation>
    </message>
    <message>
        <source>Invoice List</source>
        <translation>Fakturaliste</translation>
    </message>
    <message>
        <source>Number or customer</source>
        <translation>Nummer eller kunde</translation>
    </message>
    <message>
        <source>All states</source>
        <translation>Alle stadier</translation>
    </message>
    <message>
        <source>Write a reminder letter for the chosen overdue invoice</source>
        <translation>Skriv en rykker for den valgte forfaldne faktura</translation>
    </message>
    <message>
        <source>S&amp;earch:</source>
        <translation>S&amp;øg:</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>S&amp;tadie:</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>&amp;Kunde:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;År:</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>Alle kunder</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Alle år</translation>
    </message>
    <message>
        <source>Invoices shown: %1; open: %2.</source>
        <translation>Viste fakturaer: %1; åbent: %2.</translation>
    </message>
</context>
<context>
    <name>InvoiceListModel</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åben</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Forfaldsdato</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stadie</translation>
    </message>
    <message>
        <source>Days Overdue</source>
        <translation>Dage over forfald</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rykker</translation>
    </message>
</context>
<context>
    <name>ReminderDialog</name>
    <message>
        <source>Reminder</source>
        <translation>Rykker</translation>
    </message>
    <message>
        <source>A reminder letter for invoice No. %1. %2</source>
        <translation>En rykker for faktura nr. %1. %2</translation>
    </message>
    <message>
        <source>1: reminder</source>
        <translation>1: påmindelse</translation>
    </message>
    <message>
        <source>2: second reminder</source>
        <translation>2: anden rykker</translation>
    </message>
    <message>
        <source>3: final reminder</source>
        <translation>3: sidste rykker</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Trin:</translation>
    </message>
    <message>
        <source>&amp;Fee:</source>
        <translation>&amp;Gebyr:</translation>
    </message>
    <message>
        <source>&amp;Write Reminder</source>
        <translation>&amp;Skriv rykker</translation>
    </message>
</context>
<context>
    <name>frmInvoice</name>
    <message>
        <source>&amp;List...</source>
        <translation>&amp;Liste...</translation>
    </message>
    <message>
        <source>Every invoice with its total, open amount, due date and state</source>
        <translation>Hver faktura med beløb i alt, åbent beløb, forfaldsdato og stadie</translation>
    </message>
    <message>
        <source>O&amp;verdue...</source>
        <translation>&amp;Forfaldne...</translation>
    </message>
    <message>
        <source>The invoices past their due date and not paid</source>
        <translation>Fakturaerne, der er forfaldne og ikke betalt</translation>
    </message>
    <message>
        <source>Reminders written so far: %1.</source>
        <translation>Rykkere skrevet indtil nu: %1.</translation>
    </message>
</context>
</TS>
