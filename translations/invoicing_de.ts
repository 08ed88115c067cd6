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
    <name>QuoteInvoiceDialog</name>
    <message>
        <source>Invoice from Quote %1</source>
        <translation>Rechnung aus Angebot %1</translation>
    </message>
    <message>
        <source>&amp;Lines to invoice (a space ticks or clears the chosen line):</source>
        <translation>Abzurechnende &amp;Zeilen (die Leertaste setzt oder löscht das Häkchen der gewählten Zeile):</translation>
    </message>
    <message>
        <source>%1  %2  %3 × %4</source>
        <translation>%1  %2  %3 × %4</translation>
    </message>
    <message>
        <source>%1 (invoice %2)</source>
        <translation>%1 (Rechnung %2)</translation>
    </message>
    <message>
        <source>&amp;Make Invoice</source>
        <translation>Rechnung &amp;erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QuotePrint</name>
    <message>
        <source>QUOTE</source>
        <translation>ANGEBOT</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Quote No.</source>
        <translation>Angebotsnr.</translation>
    </message>
    <message>
        <source>Quote date</source>
        <translation>Angebotsdatum</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>Thank you for your enquiry. We are pleased to offer the following:</source>
        <translation>Vielen Dank für Ihre Anfrage. Gerne bieten wir Ihnen Folgendes an:</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Einzelpreis</translation>
    </message>
    <message>
        <source>Amount %1</source>
        <translation>Betrag %1</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>VAT (%1 %)</source>
        <translation>USt. (%1 %)</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Gesamtbetrag %1</translation>
    </message>
    <message>
        <source>This quote is valid until %1. Once you accept it, we shall confirm the order and invoice the work as it is delivered.</source>
        <translation>Dieses Angebot gilt bis %1. Nach Ihrer Annahme bestätigen wir den Auftrag und stellen die Leistungen bei Lieferung in Rechnung.</translation>
    </message>
    <message>
        <source>Acceptance</source>
        <translation>Annahme</translation>
    </message>
    <message>
        <source>We accept quote %1 of %2 as offered above.</source>
        <translation>Wir nehmen das Angebot %1 vom %2 wie oben angeboten an.</translation>
    </message>
    <message>
        <source>Place and date</source>
        <translation>Ort und Datum</translation>
    </message>
    <message>
        <source>Signature and name</source>
        <translation>Unterschrift und Name</translation>
    </message>
    <message>
        <source>Kind regards</source>
        <translation>Mit freundlichen Grüßen</translation>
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
        <source>Quote Date: type the quote&apos;s date as dd.mm.yyyy.</source>
        <translation>Angebotsdatum: Geben Sie das Datum des Angebots als tt.mm.jjjj ein.</translation>
    </message>
    <message>
        <source>Valid Until: type the last day the quote holds as dd.mm.yyyy.</source>
        <translation>Gültig bis: Geben Sie den letzten Tag, an dem das Angebot gilt, als tt.mm.jjjj ein.</translation>
    </message>
    <message>
        <source>Valid Until: %1 is before the quote&apos;s date %2; a quote holds from its date on.</source>
        <translation>Gültig bis: %1 liegt vor dem Angebotsdatum %2; ein Angebot gilt ab seinem Datum.</translation>
    </message>
    <message>
        <source>Line %1: the price &apos;%2&apos; is no number.</source>
        <translation>Zeile %1: Der Preis &apos;%2&apos; ist keine Zahl.</translation>
    </message>
    <message>
        <source>Line %1: the quantity &apos;%2&apos; is no number.</source>
        <translation>Zeile %1: Die Menge &apos;%2&apos; ist keine Zahl.</translation>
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
        <source>There is no company record. Enter the company&apos;s settings first.</source>
        <translation>Es gibt keinen Firmendatensatz. Geben Sie zuerst die Firmeneinstellungen ein.</translation>
    </message>
    <message>
        <source>The customer is no longer in the file.</source>
        <translation>Der Kunde ist nicht mehr in der Datei.</translation>
    </message>
    <message>
        <source>There is no company record, so the quote cannot be numbered: the quote numbers are kept with the company&apos;s settings. Enter them first.</source>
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
<context>
    <name>frmQuote</name>
    <message>
        <source>Quotes</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Load Form</source>
        <translation>Formular laden</translation>
    </message>
    <message>
        <source>The quote</source>
        <translation>Das Angebot</translation>
    </message>
    <message>
        <source>Save Quote</source>
        <translation>Angebot speichern</translation>
    </message>
    <message>
        <source>&amp;Quotes:</source>
        <translation>&amp;Angebote:</translation>
    </message>
    <message>
        <source>The quote's number, given from the company's quote numbers when the quote is first saved</source>
        <translation>Die Nummer des Angebots, vergeben aus den Angebotsnummern der Firma, wenn das Angebot zum ersten Mal gespeichert wird</translation>
    </message>
    <message>
        <source>Quote No.:</source>
        <translation>Angebotsnr.:</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>K&amp;unde:</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>S&amp;prache:</translation>
    </message>
    <message>
        <source>Quote &amp;Date:</source>
        <translation>Angebots&amp;datum:</translation>
    </message>
    <message>
        <source>&amp;Valid Until:</source>
        <translation>&amp;Gültig bis:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>Adr&amp;esse:</translation>
    </message>
    <message>
        <source>Address &amp;2:</source>
        <translation>Adresse &amp;2:</translation>
    </message>
    <message>
        <source>&amp;Zip Code:</source>
        <translation>P&amp;LZ:</translation>
    </message>
    <message>
        <source>&amp;Town:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>Countr&amp;y:</source>
        <translation>Lan&amp;d:</translation>
    </message>
    <message>
        <source>&amp;With VAT</source>
        <translation>&amp;Mit USt.</translation>
    </message>
    <message>
        <source>The customer's own order number, given with the acceptance; the invoices name it, else the quote's number, as their order reference</source>
        <translation>Die eigene Bestellnummer des Kunden, angegeben mit der Annahme; die Rechnungen nennen sie, sonst die Angebotsnummer, als Bestellreferenz</translation>
    </message>
    <message>
        <source>Customer's &amp;Order No.:</source>
        <translation>&amp;Bestellnr. des Kunden:</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <translation>tt.mm.jjjj</translation>
    </message>
    <message>
        <source>L&amp;ines:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Einzelpreis</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Starts a new quote (Ctrl+N)</source>
        <translation>Beginnt ein neues Angebot (Strg+N)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Writes the quote (Ctrl+S)</source>
        <translation>Schreibt das Angebot (Strg+S)</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Deletes the draft quote</source>
        <translation>Löscht den Angebotsentwurf</translation>
    </message>
    <message>
        <source>&amp;Remove Line</source>
        <translation>Zeile &amp;entfernen</translation>
    </message>
    <message>
        <source>Removes the chosen lines from the draft</source>
        <translation>Entfernt die gewählten Zeilen aus dem Entwurf</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Writes the quote with a PDF copy (Ctrl+P)</source>
        <translation>Schreibt das Angebot mit einer PDF-Kopie (Strg+P)</translation>
    </message>
    <message>
        <source>S&amp;end...</source>
        <translation>&amp;Versenden...</translation>
    </message>
    <message>
        <source>Mails the quote's PDF to the customer and marks it sent</source>
        <translation>Sendet das PDF des Angebots per Mail an den Kunden und markiert es als versandt</translation>
    </message>
    <message>
        <source>Ac&amp;cept</source>
        <translation>Ann&amp;ehmen</translation>
    </message>
    <message>
        <source>Records that the customer accepted the quote</source>
        <translation>Hält fest, dass der Kunde das Angebot angenommen hat</translation>
    </message>
    <message>
        <source>Decli&amp;ne</source>
        <translation>Ab&amp;lehnen</translation>
    </message>
    <message>
        <source>Records that the customer declined the quote</source>
        <translation>Hält fest, dass der Kunde das Angebot abgelehnt hat</translation>
    </message>
    <message>
        <source>&amp;Invoice from Quote...</source>
        <translation>&amp;Rechnung aus Angebot...</translation>
    </message>
    <message>
        <source>Makes a draft invoice of the quote's lines, all or chosen</source>
        <translation>Erstellt einen Rechnungsentwurf aus allen oder gewählten Zeilen des Angebots</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the window (Ctrl+W)</source>
        <translation>Schließt das Fenster (Strg+W)</translation>
    </message>
    <message>
        <source>%1  %2  (%3)</source>
        <translation>%1  %2  (%3)</translation>
    </message>
    <message>
        <source>New quote: it is numbered when it is saved.</source>
        <translation>Neues Angebot: Es wird beim Speichern nummeriert.</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Stand: %1</translation>
    </message>
    <message>
        <source>sent on %1</source>
        <translation>versandt am %1</translation>
    </message>
    <message>
        <source>invoiced in full by %1</source>
        <translation>vollständig abgerechnet mit %1</translation>
    </message>
    <message>
        <source>invoiced in part by %1</source>
        <translation>teilweise abgerechnet mit %1</translation>
    </message>
    <message>
        <source>Sum %1, VAT %2, total %3 %4</source>
        <translation>Summe %1, USt. %2, Gesamtbetrag %3 %4</translation>
    </message>
    <message>
        <source>Total %1 %2</source>
        <translation>Gesamtbetrag %1 %2</translation>
    </message>
    <message>
        <source>%1 '%2' is no date: type it as dd.mm.yyyy.</source>
        <translation>%1 '%2' ist kein Datum: Geben Sie es als tt.mm.jjjj ein.</translation>
    </message>
    <message>
        <source>Quote Date:</source>
        <translation>Angebotsdatum:</translation>
    </message>
    <message>
        <source>Valid Until:</source>
        <translation>Gültig bis:</translation>
    </message>
    <message>
        <source>Quote %1 was saved.</source>
        <translation>Angebot %1 wurde gespeichert.</translation>
    </message>
    <message>
        <source>New Quote</source>
        <translation>Neues Angebot</translation>
    </message>
    <message>
        <source>A new quote: choose its customer and type its lines.</source>
        <translation>Ein neues Angebot: Wählen Sie den Kunden und geben Sie die Zeilen ein.</translation>
    </message>
    <message>
        <source>Customer: choose the customer the quote is for.</source>
        <translation>Kunde: Wählen Sie den Kunden, für den das Angebot ist.</translation>
    </message>
    <message>
        <source>Quote %1 is %2 and stays as it was sent.</source>
        <translation>Angebot %1 ist %2 und bleibt, wie es versandt wurde.</translation>
    </message>
    <message>
        <source>Quote %1 is saved; nothing had changed.</source>
        <translation>Angebot %1 ist gespeichert; nichts hatte sich geändert.</translation>
    </message>
    <message>
        <source>The new quote was given up; nothing was written.</source>
        <translation>Das neue Angebot wurde verworfen; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Delete Quote</source>
        <translation>Angebot löschen</translation>
    </message>
    <message>
        <source>Delete quote %1 for %2?</source>
        <translation>Angebot %1 für %2 löschen?</translation>
    </message>
    <message>
        <source>Quote %1 was deleted.</source>
        <translation>Angebot %1 wurde gelöscht.</translation>
    </message>
    <message>
        <source>Choose the line to remove first.</source>
        <translation>Wählen Sie zuerst die zu entfernende Zeile.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) removed; Save writes the quote.</source>
        <translation>
            <numerusform>%n Zeile entfernt; Speichern schreibt das Angebot.</numerusform>
            <numerusform>%n Zeilen entfernt; Speichern schreibt das Angebot.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Quote</source>
        <translation>Angebot drucken</translation>
    </message>
    <message>
        <source>Quote %1 has no lines, so there is nothing to print. Type its lines first.</source>
        <translation>Angebot %1 hat keine Zeilen, es gibt also nichts zu drucken. Geben Sie zuerst seine Zeilen ein.</translation>
    </message>
    <message>
        <source>No quote was written: the template Quote.ott in %1 is missing or damaged.</source>
        <translation>Es wurde kein Angebot geschrieben: Die Vorlage Quote.ott in %1 fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>No quote was written: %1</source>
        <translation>Es wurde kein Angebot geschrieben: %1</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Send Quote</source>
        <translation>Angebot versenden</translation>
    </message>
    <message>
        <source>The quote was written, but no PDF copy of it could be made, so it was not sent (the reason is in the status line).</source>
        <translation>Das Angebot wurde geschrieben, aber es konnte keine PDF-Kopie erstellt werden, daher wurde es nicht versandt (der Grund steht in der Statuszeile).</translation>
    </message>
    <message>
        <source>Quote %1 is being made into a PDF; the mail window opens when it is ready.</source>
        <translation>Aus Angebot %1 wird ein PDF erstellt; das Mailfenster öffnet sich, sobald es fertig ist.</translation>
    </message>
    <message>
        <source>The customer %1 has no mail address: type it in the To box.</source>
        <translation>Der Kunde %1 hat keine Mailadresse: Geben Sie sie im Feld An ein.</translation>
    </message>
    <message>
        <source>The quote was sent, but it could not be marked as sent: %1</source>
        <translation>Das Angebot wurde versandt, konnte aber nicht als versandt markiert werden: %1</translation>
    </message>
    <message>
        <source>Quote %1 was sent and is marked sent on %2.</source>
        <translation>Angebot %1 wurde versandt und ist als am %2 versandt markiert.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Nichts wurde festgehalten.</translation>
    </message>
    <message>
        <source>Accept Quote</source>
        <translation>Angebot annehmen</translation>
    </message>
    <message>
        <source>Quote %1 is accepted; Invoice from Quote... bills its lines.</source>
        <translation>Angebot %1 ist angenommen; Rechnung aus Angebot... rechnet seine Zeilen ab.</translation>
    </message>
    <message>
        <source>Decline Quote</source>
        <translation>Angebot ablehnen</translation>
    </message>
    <message>
        <source>Record that %1 declined quote %2?</source>
        <translation>Festhalten, dass %1 das Angebot %2 abgelehnt hat?</translation>
    </message>
    <message>
        <source>Quote %1 is declined.</source>
        <translation>Angebot %1 ist abgelehnt.</translation>
    </message>
    <message>
        <source>Invoice from Quote</source>
        <translation>Rechnung aus Angebot</translation>
    </message>
    <message>
        <source>No invoice was made.</source>
        <translation>Es wurde keine Rechnung erstellt.</translation>
    </message>
    <message>
        <source>No line was chosen, so no invoice was made. Tick the lines to invoice.</source>
        <translation>Es wurde keine Zeile gewählt, daher wurde keine Rechnung erstellt. Haken Sie die abzurechnenden Zeilen an.</translation>
    </message>
    <message>
        <source>Invoice %1 was made from quote %2 as a draft; it is in the invoice window.</source>
        <translation>Rechnung %1 wurde als Entwurf aus Angebot %2 erstellt; sie steht im Rechnungsfenster.</translation>
    </message>
</context>
</TS>
