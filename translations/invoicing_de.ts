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
    <name>QuoteStore</name>
    <message>
        <source>The quote is no longer in the file.</source>
        <translation>Das Angebot ist nicht mehr in der Datei.</translation>
    </message>
    <message>
        <source>Customer: choose the customer the quote is for.</source>
        <translation>Kunde: Wählen Sie den Kunden, für den das Angebot ist.</translation>
    </message>
    <message>
        <source>Quote Date: type the quote's date as dd.mm.yyyy.</source>
        <translation>Angebotsdatum: Geben Sie das Datum des Angebots als tt.mm.jjjj ein.</translation>
    </message>
    <message>
        <source>Valid Until: type the last day the quote holds as dd.mm.yyyy.</source>
        <translation>Gültig bis: Geben Sie den letzten Tag, an dem das Angebot gilt, als tt.mm.jjjj ein.</translation>
    </message>
    <message>
        <source>Valid Until: %1 is before the quote's date %2; a quote holds from its date on.</source>
        <translation>Gültig bis: %1 liegt vor dem Angebotsdatum %2; ein Angebot gilt ab seinem Datum.</translation>
    </message>
    <message>
        <source>Line %1: the price '%2' is no number.</source>
        <translation>Zeile %1: Der Preis '%2' ist keine Zahl.</translation>
    </message>
    <message>
        <source>Line %1: the quantity '%2' is no number.</source>
        <translation>Zeile %1: Die Menge '%2' ist keine Zahl.</translation>
    </message>
    <message>
        <source>The quote counter has no number left.</source>
        <translation>Der Angebotszähler hat keine Nummer mehr.</translation>
    </message>
    <message>
        <source>The new quote could not be read back.</source>
        <translation>Das neue Angebot konnte nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>Quote %1 is %2, so it can no longer be changed.</source>
        <translation>Angebot %1 ist %2 und kann daher nicht mehr geändert werden.</translation>
    </message>
    <message>
        <source>Quote %1 is %2 and is kept: only a draft can be deleted.</source>
        <translation>Angebot %1 ist %2 und bleibt erhalten: Nur ein Entwurf kann gelöscht werden.</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>versandt</translation>
    </message>
    <message>
        <source>Quote %1 was declined; it is not sent again.</source>
        <translation>Angebot %1 wurde abgelehnt; es wird nicht erneut versandt.</translation>
    </message>
    <message>
        <source>Quote %1 was accepted on %2; an accepted quote is not declined.</source>
        <translation>Angebot %1 wurde am %2 angenommen; ein angenommenes Angebot wird nicht abgelehnt.</translation>
    </message>
    <message>
        <source>Quote %1 was declined already on %2.</source>
        <translation>Angebot %1 wurde bereits am %2 abgelehnt.</translation>
    </message>
    <message>
        <source>Quote %1 was declined, so no invoice is made from it.</source>
        <translation>Angebot %1 wurde abgelehnt, daher wird keine Rechnung daraus erstellt.</translation>
    </message>
    <message>
        <source>Quote %1 is invoiced in full already (invoice %2). No invoice was made.</source>
        <translation>Angebot %1 ist bereits vollständig abgerechnet (Rechnung %2). Es wurde keine Rechnung erstellt.</translation>
    </message>
    <message>
        <source>Line %1 of quote %2 is invoiced already (invoice %3). No invoice was made.</source>
        <translation>Zeile %1 von Angebot %2 ist bereits abgerechnet (Rechnung %3). Es wurde keine Rechnung erstellt.</translation>
    </message>
    <message>
        <source>No line of quote %1 is chosen, so the invoice would bill nothing. Choose the lines to invoice.</source>
        <translation>Keine Zeile von Angebot %1 ist gewählt, die Rechnung würde also nichts berechnen. Wählen Sie die abzurechnenden Zeilen.</translation>
    </message>
    <message>
        <source>There is no company record. Enter the company's settings first.</source>
        <translation>Es gibt keinen Firmendatensatz. Geben Sie zuerst die Firmeneinstellungen ein.</translation>
    </message>
    <message>
        <source>The customer is no longer in the file.</source>
        <translation>Der Kunde ist nicht mehr in der Datei.</translation>
    </message>
    <message>
        <source>There is no company record, so the quote cannot be numbered: the quote numbers are kept with the company's settings. Enter them first.</source>
        <translation>Es gibt keinen Firmendatensatz, daher kann das Angebot nicht nummeriert werden: Die Angebotsnummern werden bei den Firmeneinstellungen geführt. Geben Sie diese zuerst ein.</translation>
    </message>
    <message>
        <source>draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>abgelaufen</translation>
    </message>
    <message>
        <source>Quote %1 was accepted already on %2.</source>
        <translation>Angebot %1 wurde bereits am %2 angenommen.</translation>
    </message>
    <message>
        <source>Quote %1 was declined on %2; make a new quote instead.</source>
        <translation>Angebot %1 wurde am %2 abgelehnt; erstellen Sie stattdessen ein neues Angebot.</translation>
    </message>
    <message>
        <source>Quote %1 was valid until %2. Accept it all the same?</source>
        <translation>Angebot %1 war bis %2 gültig. Trotzdem annehmen?</translation>
    </message>
    <message>
        <source>Quote %1 has no lines, so it is not sent. Type its lines first.</source>
        <translation>Angebot %1 hat keine Zeilen und wird daher nicht versandt. Geben Sie zuerst seine Zeilen ein.</translation>
    </message>
    <message>
        <source>Quote %1 has no lines, so it cannot be accepted. Type its lines first.</source>
        <translation>Angebot %1 hat keine Zeilen und kann daher nicht angenommen werden. Geben Sie zuerst seine Zeilen ein.</translation>
    </message>
    <message>
        <source>Quote %1 has no lines, so no invoice is made of it. Type its lines first.</source>
        <translation>Angebot %1 hat keine Zeilen, daher wird keine Rechnung daraus erstellt. Geben Sie zuerst seine Zeilen ein.</translation>
    </message>
    <message>
        <source>Quote %1 has no customer, so it is not sent. Choose its customer first.</source>
        <translation>Angebot %1 hat keinen Kunden und wird daher nicht versandt. Wählen Sie zuerst seinen Kunden.</translation>
    </message>
    <message>
        <source>Quote %1 has no customer, so it cannot be accepted. Choose its customer first.</source>
        <translation>Angebot %1 hat keinen Kunden und kann daher nicht angenommen werden. Wählen Sie zuerst seinen Kunden.</translation>
    </message>
    <message>
        <source>Quote %1 has no customer, so no invoice is made of it. Choose its customer first.</source>
        <translation>Angebot %1 hat keinen Kunden, daher wird keine Rechnung daraus erstellt. Wählen Sie zuerst seinen Kunden.</translation>
    </message>
</context>
<context>
    <name>RecurringInvoicing</name>
    <message>
        <source>No invoice was made: %1</source>
        <translation>Es wurde keine Rechnung erstellt: %1</translation>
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
