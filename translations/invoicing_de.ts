<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>InvoiceLife</name>
    <message>
        <source>draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>ausgestellt</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>versandt</translation>
    </message>
    <message>
        <source>partly paid</source>
        <translation>teilweise bezahlt</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>bezahlt</translation>
    </message>
    <message>
        <source>overdue</source>
        <translation>überfällig</translation>
    </message>
    <message>
        <source>credited</source>
        <translation>gutgeschrieben</translation>
    </message>
    <message>
        <source>credit note</source>
        <translation>Gutschrift</translation>
    </message>
</context>
<context>
    <name>InvoiceListDialog</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Zeigen</translation>
    </message>
    <message>
        <source>&amp;Reminder...</source>
        <translation>&amp;Mahnung...</translation>
    </message>
    <message>
        <source>Invoice List</source>
        <translation>Rechnungsliste</translation>
    </message>
    <message>
        <source>Number or customer</source>
        <translation>Nummer oder Kunde</translation>
    </message>
    <message>
        <source>All states</source>
        <translation>Alle Stände</translation>
    </message>
    <message>
        <source>Write a reminder letter for the chosen overdue invoice</source>
        <translation>Eine Mahnung für die gewählte überfällige Rechnung schreiben</translation>
    </message>
    <message>
        <source>S&amp;earch:</source>
        <translation>S&amp;uchen:</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>S&amp;tand:</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>&amp;Kunde:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>Alle Kunden</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Alle Jahre</translation>
    </message>
    <message>
        <source>Invoices shown: %1; open: %2.</source>
        <translation>Gezeigte Rechnungen: %1; offen: %2.</translation>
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
        <translation>Datum</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Days Overdue</source>
        <translation>Tage überfällig</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Mahnung</translation>
    </message>
</context>
<context>
    <name>ReminderDialog</name>
    <message>
        <source>Reminder</source>
        <translation>Mahnung</translation>
    </message>
    <message>
        <source>A reminder letter for invoice No. %1. %2</source>
        <translation>Eine Mahnung für Rechnung Nr. %1. %2</translation>
    </message>
    <message>
        <source>1: reminder</source>
        <translation>1: Zahlungserinnerung</translation>
    </message>
    <message>
        <source>2: second reminder</source>
        <translation>2: zweite Mahnung</translation>
    </message>
    <message>
        <source>3: final reminder</source>
        <translation>3: letzte Mahnung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>&amp;Fee:</source>
        <translation>&amp;Gebühr:</translation>
    </message>
    <message>
        <source>&amp;Write Reminder</source>
        <translation>Mahnung &amp;schreiben</translation>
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
        <translation>Jede Rechnung mit Summe, offenem Betrag, Fälligkeit und Stand</translation>
    </message>
    <message>
        <source>O&amp;verdue...</source>
        <translation>Ü&amp;berfällig...</translation>
    </message>
    <message>
        <source>The invoices past their due date and not paid</source>
        <translation>Die Rechnungen, die über ihre Fälligkeit hinaus nicht bezahlt sind</translation>
    </message>
    <message>
        <source>Reminders written so far: %1.</source>
        <translation>Bisher geschriebene Mahnungen: %1.</translation>
    </message>
</context>
</TS>
