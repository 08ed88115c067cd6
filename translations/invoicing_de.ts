<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BankStatementDialog</name>
    <message>
        <source>Bank Statement</source>
        <translation>Kontoauszug</translation>
    </message>
    <message>
        <source>matched by the invoice number</source>
        <translation>über die Rechnungsnummer zugeordnet</translation>
    </message>
    <message>
        <source>matched by amount and payer</source>
        <translation>über Betrag und Zahler zugeordnet</translation>
    </message>
    <message>
        <source>no invoice found: type its number</source>
        <translation>keine Rechnung gefunden: Nummer eingeben</translation>
    </message>
    <message>
        <source>recorded already</source>
        <translation>bereits erfasst</translation>
    </message>
    <message>
        <source>no payment</source>
        <translation>keine Zahlung</translation>
    </message>
    <message>
        <source>Bank Statement %1</source>
        <translation>Kontoauszug %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Payer</source>
        <translation>Zahler</translation>
    </message>
    <message>
        <source>Remittance</source>
        <translation>Verwendungszweck</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>&amp;Record Payments</source>
        <translation>Zahlungen &amp;erfassen</translation>
    </message>
    <message>
        <source>a reversal: no payment</source>
        <translation>eine Stornobuchung: keine Zahlung</translation>
    </message>
    <message>
        <source>a debit: no payment</source>
        <translation>eine Belastung: keine Zahlung</translation>
    </message>
    <message>
        <source>%1 entries: %2 matched to an invoice, %3 to assign by hand (type the invoice's number), %4 recorded already, %5 debits or reversals, which are no payments.</source>
        <translation>%1 Buchungen: %2 einer Rechnung zugeordnet, %3 von Hand zuzuordnen (Rechnungsnummer eingeben), %4 bereits erfasst, %5 Belastungen oder Stornos, die keine Zahlungen sind.</translation>
    </message>
    <message>
        <source>Row %1 names the invoice '%2', which is no issued invoice. Type the number of an issued invoice, or empty the box to leave the entry unrecorded. Nothing was recorded.</source>
        <translation>Zeile %1 nennt die Rechnung „%2“, die keine ausgestellte Rechnung ist. Geben Sie die Nummer einer ausgestellten Rechnung ein, oder leeren Sie das Feld, um die Buchung nicht zu erfassen. Es wurde nichts erfasst.</translation>
    </message>
    <message>
        <source>Row %1 is an amount in %2, but invoice %3 is in %4. Nothing was recorded.</source>
        <translation>Zeile %1 ist ein Betrag in %2, Rechnung %3 lautet aber auf %4. Es wurde nichts erfasst.</translation>
    </message>
    <message>
        <source>Bank transfer</source>
        <translation>Überweisung</translation>
    </message>
    <message>
        <source>No entry has an invoice to be recorded for. Type an invoice's number into an entry's Invoice box to assign it.</source>
        <translation>Keine Buchung hat eine Rechnung, für die sie erfasst werden kann. Geben Sie die Nummer einer Rechnung in das Feld Rechnung einer Buchung ein, um sie zuzuordnen.</translation>
    </message>
    <message>
        <source>Record %1 payments from the statement, together %2 %3?</source>
        <translation>%1 Zahlungen aus dem Kontoauszug erfassen, zusammen %2 %3?</translation>
    </message>
    <message>
        <source>%1 payments from the bank statement were recorded; %2 had been recorded already.</source>
        <translation>%1 Zahlungen aus dem Kontoauszug wurden erfasst; %2 waren bereits erfasst.</translation>
    </message>
    <message>
        <source>%1 payments from the bank statement were recorded.</source>
        <translation>%1 Zahlungen aus dem Kontoauszug wurden erfasst.</translation>
    </message>
    <message>
        <source>Entries matched to invoices are not recorded yet. Close without recording them?</source>
        <translation>Rechnungen zugeordnete Buchungen sind noch nicht erfasst. Schließen, ohne sie zu erfassen?</translation>
    </message>
</context>
<context>
    <name>CreditNoteDialog</name>
    <message>
        <source>Credit Note</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>A credit note for invoice No. %1 of %2 (%3 %4). Tick the lines to credit and change the quantity or price of a line credited in part.</source>
        <translation>Eine Gutschrift (Rechnungskorrektur) zur Rechnung Nr. %1 vom %2 (%3 %4). Haken Sie die gutzuschreibenden Positionen an und ändern Sie Menge oder Preis einer teilweise gutgeschriebenen Position.</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Gutschreiben</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>Artikelnr.</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Einzelpreis</translation>
    </message>
    <message>
        <source>&amp;Make Credit Note</source>
        <translation>Gutschrift &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Whole Invoice</source>
        <translation>&amp;Ganze Rechnung</translation>
    </message>
    <message>
        <source>The quantity of line %1 is '%2', which is no number.</source>
        <translation>Die Menge in Zeile %1 ist „%2“, was keine Zahl ist.</translation>
    </message>
    <message>
        <source>The price of line %1 is '%2', which is no number.</source>
        <translation>Der Preis in Zeile %1 ist „%2“, was keine Zahl ist.</translation>
    </message>
</context>
<context>
    <name>HoursDialog</name>
    <message>
        <source>One line per &amp;day</source>
        <translation>Eine Position je &amp;Tag</translation>
    </message>
    <message>
        <source>One line for the &amp;whole period</source>
        <translation>Eine Position für den &amp;ganzen Zeitraum</translation>
    </message>
    <message>
        <source>Lines from Hours</source>
        <translation>Positionen aus Stunden</translation>
    </message>
    <message>
        <source>&amp;Project:</source>
        <translation>&amp;Projekt:</translation>
    </message>
    <message>
        <source>&amp;First date:</source>
        <translation>&amp;Erster Tag:</translation>
    </message>
    <message>
        <source>&amp;Last date:</source>
        <translation>&amp;Letzter Tag:</translation>
    </message>
    <message>
        <source>Hourly &amp;rate:</source>
        <translation>Stunden&amp;satz:</translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation>Positionen &amp;hinzufügen</translation>
    </message>
</context>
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
    <name>InvoicePayments</name>
    <message>
        <source>Total %1</source>
        <translation>Gesamtbetrag %1</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>bezahlt %1</translation>
    </message>
    <message>
        <source>credited %1</source>
        <translation>gutgeschrieben %1</translation>
    </message>
    <message>
        <source>overpaid by %1</source>
        <translation>überzahlt um %1</translation>
    </message>
    <message>
        <source>open %1</source>
        <translation>offen %1</translation>
    </message>
</context>
<context>
    <name>InvoiceStore</name>
    <message>
        <source>There is no company record, so the new invoice cannot be numbered: the next invoice number is kept with the company's settings. Enter them first.</source>
        <translation>Es gibt keinen Firmendatensatz, daher kann die neue Rechnung keine Nummer erhalten: Die nächste Rechnungsnummer wird bei den Firmeneinstellungen geführt. Geben Sie diese zuerst ein.</translation>
    </message>
    <message>
        <source>The invoice is no longer in the file.</source>
        <translation>Die Rechnung ist nicht mehr in der Datei.</translation>
    </message>
    <message>
        <source>Invoice No. %1 exists already. Type another number in the Invoice No box, then leave the customer box again.</source>
        <translation>Die Rechnungsnr. %1 gibt es bereits. Geben Sie im Feld Rechnungsnr. eine andere Nummer ein und verlassen Sie dann das Kundenfeld erneut.</translation>
    </message>
    <message>
        <source>its boxes can no longer be changed</source>
        <translation>ihre Felder können nicht mehr geändert werden</translation>
    </message>
    <message>
        <source>Invoice No. %1 was issued on %2, so %3: an issued invoice is corrected by a credit note.</source>
        <translation>Die Rechnung Nr. %1 wurde am %2 ausgestellt, daher gilt: %3. Eine ausgestellte Rechnung wird durch eine Gutschrift korrigiert.</translation>
    </message>
    <message>
        <source>it is kept and cannot be deleted</source>
        <translation>sie bleibt erhalten und kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>it cannot be issued again</source>
        <translation>sie kann nicht erneut ausgestellt werden</translation>
    </message>
    <message>
        <source>The customer is no longer in the customer register, so no invoice can be addressed to it.</source>
        <translation>Der Kunde ist nicht mehr im Kundenverzeichnis, daher kann keine Rechnung an ihn gerichtet werden.</translation>
    </message>
    <message>
        <source>its service period can no longer be changed</source>
        <translation>ihr Leistungszeitraum kann nicht mehr geändert werden</translation>
    </message>
    <message>
        <source>no lines can be added to it</source>
        <translation>es können keine Positionen hinzugefügt werden</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>vom %1 bis %2</translation>
    </message>
    <message>
        <source>No hours are registered on '%1' %2: the period is empty. No lines were added.</source>
        <translation>Auf „%1“ sind %2 keine Stunden erfasst: Der Zeitraum ist leer. Es wurden keine Positionen hinzugefügt.</translation>
    </message>
    <message>
        <source>The %1 hour rows on '%2' %3 are billed already (invoice %4), so no lines were added. Deleting a line or an invoice frees its hours again.</source>
        <translation>Die %1 Stundenzeilen auf „%2“ %3 sind bereits abgerechnet (Rechnung %4), daher wurden keine Positionen hinzugefügt. Das Löschen einer Position oder Rechnung gibt ihre Stunden wieder frei.</translation>
    </message>
    <message>
        <source>There is no company record, so the line has no currency. Enter the company's settings first.</source>
        <translation>Es gibt keinen Firmendatensatz, daher hat die Position keine Währung. Geben Sie zuerst die Firmeneinstellungen ein.</translation>
    </message>
    <message>
        <source>Invoice No. %1 is a draft: a draft is changed or deleted, not credited. No credit note was made.</source>
        <translation>Die Rechnung Nr. %1 ist ein Entwurf: Ein Entwurf wird geändert oder gelöscht, nicht gutgeschrieben. Es wurde keine Gutschrift erstellt.</translation>
    </message>
    <message>
        <source>No. %1 is itself a credit note (for invoice No. %2); it is not credited again.</source>
        <translation>Nr. %1 ist selbst eine Gutschrift (zur Rechnung Nr. %2); sie wird nicht erneut gutgeschrieben.</translation>
    </message>
    <message>
        <source>No line is chosen, so the credit note would credit nothing. Choose the lines to credit.</source>
        <translation>Es ist keine Position gewählt, daher würde die Gutschrift nichts gutschreiben. Wählen Sie die gutzuschreibenden Positionen.</translation>
    </message>
    <message>
        <source>Set against invoice No. %1.</source>
        <translation>Verrechnet mit Rechnung Nr. %1.</translation>
    </message>
    <message>
        <source>Line %1 of the credit note credits a quantity of %2; a credited quantity is more than nought.</source>
        <translation>Position %1 der Gutschrift schreibt eine Menge von %2 gut; eine gutgeschriebene Menge ist größer als null.</translation>
    </message>
    <message>
        <source>Line %1 of the credit note has a negative price; the price credited is nought or more.</source>
        <translation>Position %1 der Gutschrift hat einen negativen Preis; der gutgeschriebene Preis ist null oder mehr.</translation>
    </message>
    <message>
        <source>The credit note's lines come to %1, more than the %2 of invoice No. %3 left to credit (its lines come to %4, credited before %5, before VAT). Lower the quantities or prices. No credit note was made.</source>
        <translation>Die Positionen der Gutschrift ergeben %1, mehr als die %2, die von Rechnung Nr. %3 noch gutgeschrieben werden können (ihre Positionen ergeben %4, bisher gutgeschrieben %5, jeweils netto). Verringern Sie die Mengen oder Preise. Es wurde keine Gutschrift erstellt.</translation>
    </message>
    <message>
        <source>The credit note comes to nothing. Choose the lines and amounts to credit.</source>
        <translation>Die Gutschrift ergibt nichts. Wählen Sie die gutzuschreibenden Positionen und Beträge.</translation>
    </message>
    <message>
        <source>it is a draft, not issued</source>
        <translation>sie ist ein Entwurf, nicht ausgestellt</translation>
    </message>
    <message>
        <source>it is %1, and a paid or credited invoice is never reminded</source>
        <translation>sie ist %1, und eine bezahlte oder gutgeschriebene Rechnung wird nie gemahnt</translation>
    </message>
    <message>
        <source>it is a credit note</source>
        <translation>sie ist eine Gutschrift</translation>
    </message>
    <message>
        <source>it is not overdue: it falls due on %1</source>
        <translation>sie ist nicht überfällig: Sie wird am %1 fällig</translation>
    </message>
    <message>
        <source>Invoice No. %1 is not in the file.</source>
        <translation>Die Rechnung Nr. %1 ist nicht in der Datei.</translation>
    </message>
    <message>
        <source>No reminder was written for invoice No. %1: %2.</source>
        <translation>Für die Rechnung Nr. %1 wurde keine Mahnung geschrieben: %2.</translation>
    </message>
    <message>
        <source>A reminder is of level 1, 2 or 3, not %1.</source>
        <translation>Eine Mahnung hat die Stufe 1, 2 oder 3, nicht %1.</translation>
    </message>
    <message>
        <source>The reminder fee is below nought; leave it empty for none.</source>
        <translation>Die Mahngebühr ist kleiner als null; lassen Sie das Feld leer, wenn keine anfällt.</translation>
    </message>
    <message>
        <source>No reminder was recorded for invoice No. %1: %2.</source>
        <translation>Für die Rechnung Nr. %1 wurde keine Mahnung erfasst: %2.</translation>
    </message>
</context>
<context>
    <name>PaymentDialog</name>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Payment on Invoice %1</source>
        <translation>Zahlung zur Rechnung %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>%1 (bank entry %2)</source>
        <translation>%1 (Kontobuchung %2)</translation>
    </message>
    <message>
        <source>Payments received</source>
        <translation>Eingegangene Zahlungen</translation>
    </message>
    <message>
        <source>Bank transfer</source>
        <translation>Überweisung</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Scheck</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Amount (%1):</source>
        <translation>&amp;Betrag (%1):</translation>
    </message>
    <message>
        <source>&amp;How:</source>
        <translation>&amp;Zahlungsart:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Erfassen</translation>
    </message>
    <message>
        <source>Payments &amp;received:</source>
        <translation>Eingegangene &amp;Zahlungen:</translation>
    </message>
    <message>
        <source>The payment typed is not recorded. Close without recording it?</source>
        <translation>Die eingegebene Zahlung ist nicht erfasst. Schließen, ohne sie zu erfassen?</translation>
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
    <name>RecurringRun</name>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>The recurring plans could not make their invoices: %1</source>
        <translation>Die wiederkehrenden Pläne konnten ihre Rechnungen nicht erstellen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n invoice(s) made from recurring plans: %1.</source>
        <translation>
            <numerusform>%n Rechnung aus wiederkehrenden Plänen erstellt: %1.</numerusform>
            <numerusform>%n Rechnungen aus wiederkehrenden Plänen erstellt: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them issued, to be sent with Send... in the invoice window.</source>
        <translation>
            <numerusform>%n davon ausgestellt, zu versenden mit Senden... im Rechnungsfenster.</numerusform>
            <numerusform>%n davon ausgestellt, zu versenden mit Senden... im Rechnungsfenster.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s) could not make their invoices.</source>
        <translation>
            <numerusform>%n Plan konnte seine Rechnungen nicht erstellen.</numerusform>
            <numerusform>%n Pläne konnten ihre Rechnungen nicht erstellen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recurring Plans</source>
        <translation>Wiederkehrende Pläne</translation>
    </message>
    <message>
        <source>These recurring plans made no invoice; they stay due and are tried again tomorrow:

%1</source>
        <translation>Diese wiederkehrenden Pläne haben keine Rechnung erstellt; sie bleiben fällig und werden morgen erneut versucht:

%1</translation>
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
    <message>
        <source>&amp;Send by Mail...</source>
        <translation>Per E-&amp;Mail senden...</translation>
    </message>
    <message>
        <source>Write the reminder and send its PDF by mail to the customer</source>
        <translation>Die Mahnung schreiben und ihr PDF per E-Mail an den Kunden senden</translation>
    </message>
</context>
<context>
    <name>ReminderLetter</name>
    <message>
        <source>Reminder</source>
        <translation>Mahnung</translation>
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
    <message>
        <source>New Invoice</source>
        <translation>Neue Rechnung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Invoice Lines</source>
        <translation>Rechnungspositionen</translation>
    </message>
    <message>
        <source>Lines from Hours</source>
        <translation>Positionen aus Stunden</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>E-Invoice</source>
        <translation>E-Rechnung</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Ausstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>The %1 box holds '%2', which is no whole number.</source>
        <translation>Das Feld %1 enthält „%2“, was keine ganze Zahl ist.</translation>
    </message>
    <message>
        <source>The Invoice Date box holds '%1', which is no date. Type the date as dd.mm.yyyy.</source>
        <translation>Das Feld Rechnungsdatum enthält „%1“, was kein Datum ist. Geben Sie das Datum als TT.MM.JJJJ ein.</translation>
    </message>
    <message>
        <source>The invoice is no longer in the file.</source>
        <translation>Die Rechnung ist nicht mehr in der Datei.</translation>
    </message>
    <message>
        <source>No e-invoice was written: %1</source>
        <translation>Es wurde keine E-Rechnung geschrieben: %1</translation>
    </message>
    <message>
        <source>The PDF copy carries no e-invoice, as none was written: %1</source>
        <translation>Die PDF-Kopie enthält keine E-Rechnung, da keine geschrieben wurde: %1</translation>
    </message>
    <message>
        <source>The e-invoice lies beside the invoice at %1.</source>
        <translation>Die E-Rechnung liegt neben der Rechnung unter %1.</translation>
    </message>
    <message>
        <source>The PDF copy carries the e-invoice as %1 (the XML lies beside it as well).</source>
        <translation>Die PDF-Kopie enthält die E-Rechnung als %1 (die XML-Datei liegt auch daneben).</translation>
    </message>
    <message>
        <source>%1 The e-invoice lies beside it at %2.</source>
        <translation>%1 Die E-Rechnung liegt daneben unter %2.</translation>
    </message>
    <message>
        <source>Invoice No.</source>
        <translation>Rechnungsnr.</translation>
    </message>
    <message>
        <source>Invoice No.: %1</source>
        <translation>Rechnungsnr.: %1</translation>
    </message>
    <message>
        <source>Delivery Address</source>
        <translation>Lieferanschrift</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;E-Invoice...</source>
        <translation>&amp;E-Rechnung...</translation>
    </message>
    <message>
        <source>Write the invoice as an electronic invoice (EN 16931 CII XML)</source>
        <translation>Die Rechnung als elektronische Rechnung schreiben (EN 16931 CII XML)</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>USt.</translation>
    </message>
    <message>
        <source>Invoice No:</source>
        <translation>Rechnungsnr.:</translation>
    </message>
    <message>
        <source>Save data to disk</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Delete shown Invoice</source>
        <translation>Angezeigte Rechnung löschen</translation>
    </message>
    <message>
        <source>&amp;Issue</source>
        <translation>&amp;Ausstellen</translation>
    </message>
    <message>
        <source>Issue the draft: its boxes and lines are then locked, and a change is made by a credit note</source>
        <translation>Den Entwurf ausstellen: Felder und Positionen sind dann gesperrt, und eine Änderung erfolgt über eine Gutschrift</translation>
    </message>
    <message>
        <source>&amp;Credit Note...</source>
        <translation>&amp;Gutschrift...</translation>
    </message>
    <message>
        <source>Credit the issued invoice, whole or in part, by a credit note of its own number</source>
        <translation>Die ausgestellte Rechnung ganz oder teilweise durch eine Gutschrift mit eigener Nummer korrigieren</translation>
    </message>
    <message>
        <source>Invoice Date:</source>
        <translation>Rechnungsdatum:</translation>
    </message>
    <message>
        <source>Service Period:</source>
        <translation>Leistungszeitraum:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>The delivery date, or the first and last day of the service period</source>
        <translation>Das Lieferdatum oder der erste und letzte Tag des Leistungszeitraums</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Payment Terms:</source>
        <translation>Zahlungsbedingung:</translation>
    </message>
    <message>
        <source>Payment Days:</source>
        <translation>Zahlungsziel:</translation>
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
        <source>Hours...</source>
        <translation>Stunden...</translation>
    </message>
    <message>
        <source>Add lines for the hours registered on a project</source>
        <translation>Positionen für die auf einem Projekt erfassten Stunden hinzufügen</translation>
    </message>
    <message>
        <source>The invoice register is closed.</source>
        <translation>Die Rechnungskartei ist geschlossen.</translation>
    </message>
    <message>
        <source>Line No.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>Artikelnr.</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Item Price</source>
        <translation>Einzelpreis</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>%1, reminder %2 of %3</source>
        <translation>%1, %2. Mahnung vom %3</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Stand: %1</translation>
    </message>
    <message>
        <source>No customer is chosen. Choose the invoice's customer from the list.</source>
        <translation>Es ist kein Kunde gewählt. Wählen Sie den Kunden der Rechnung aus der Liste.</translation>
    </message>
    <message>
        <source>The customer '%1' is not in the customer list. Choose the invoice's customer from the list; new customers are added in the customer register.</source>
        <translation>Der Kunde „%1“ steht nicht in der Kundenliste. Wählen Sie den Kunden der Rechnung aus der Liste; neue Kunden werden in der Kundenkartei angelegt.</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Rechnungsnr.</translation>
    </message>
    <message>
        <source>No invoice is shown, so there is nothing to save.</source>
        <translation>Es wird keine Rechnung angezeigt, daher gibt es nichts zu speichern.</translation>
    </message>
    <message>
        <source>Invoice %1 was saved.</source>
        <translation>Rechnung %1 wurde gespeichert.</translation>
    </message>
    <message>
        <source>The new invoice has no customer yet. Choose its customer from the list first.</source>
        <translation>Die neue Rechnung hat noch keinen Kunden. Wählen Sie zuerst ihren Kunden aus der Liste.</translation>
    </message>
    <message>
        <source>The Service Period box of the first day holds '%1', which is no date. Type it as dd.mm.yyyy, or leave it empty.</source>
        <translation>Das Feld Leistungszeitraum für den ersten Tag enthält „%1“, was kein Datum ist. Geben Sie es als TT.MM.JJJJ ein, oder lassen Sie es leer.</translation>
    </message>
    <message>
        <source>The Service Period box of the last day holds '%1', which is no date. Type it as dd.mm.yyyy, or leave it empty.</source>
        <translation>Das Feld Leistungszeitraum für den letzten Tag enthält „%1“, was kein Datum ist. Geben Sie es als TT.MM.JJJJ ein, oder lassen Sie es leer.</translation>
    </message>
    <message>
        <source>The Payment Days box holds '%1', which is no whole number of days (-32768 to 32767).</source>
        <translation>Das Feld Zahlungsziel enthält „%1“, was keine ganze Zahl von Tagen ist (-32768 bis 32767).</translation>
    </message>
    <message>
        <source>The new invoice is not saved yet: choose its customer first, then add the hours.</source>
        <translation>Die neue Rechnung ist noch nicht gespeichert: Wählen Sie zuerst ihren Kunden, dann fügen Sie die Stunden hinzu.</translation>
    </message>
    <message>
        <source>The first date '%1' is no date. Type it as dd.mm.yyyy.</source>
        <translation>Der erste Tag „%1“ ist kein Datum. Geben Sie ihn als TT.MM.JJJJ ein.</translation>
    </message>
    <message>
        <source>The last date '%1' is no date. Type it as dd.mm.yyyy.</source>
        <translation>Der letzte Tag „%1“ ist kein Datum. Geben Sie ihn als TT.MM.JJJJ ein.</translation>
    </message>
    <message>
        <source>The period from %1 to %2 is empty: the last date lies before the first. No lines were added.</source>
        <translation>Der Zeitraum vom %1 bis %2 ist leer: Der letzte Tag liegt vor dem ersten. Es wurden keine Positionen hinzugefügt.</translation>
    </message>
    <message>
        <source>The hourly rate '%1' is not a number. No lines were added.</source>
        <translation>Der Stundensatz „%1“ ist keine Zahl. Es wurden keine Positionen hinzugefügt.</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Position</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Positionen</translation>
    </message>
    <message>
        <source>1 hour row</source>
        <translation>1 Stundenzeile</translation>
    </message>
    <message>
        <source>%1 hour rows</source>
        <translation>%1 Stundenzeilen</translation>
    </message>
    <message>
        <source>%1 for %2 were added.</source>
        <translation>Hinzugefügt: %1 für %2.</translation>
    </message>
    <message>
        <source>%1 1 hour row of the period was left out: they are billed already (invoice %2).</source>
        <translation>%1 1 Stundenzeile des Zeitraums wurde ausgelassen: Sie ist bereits abgerechnet (Rechnung %2).</translation>
    </message>
    <message>
        <source>%1 %2 hour rows of the period were left out: they are billed already (invoice %3).</source>
        <translation>%1 %2 Stundenzeilen des Zeitraums wurden ausgelassen: Sie sind bereits abgerechnet (Rechnung %3).</translation>
    </message>
    <message>
        <source>No invoice is shown, so nothing was written. Choose an invoice in the list, or make a new one.</source>
        <translation>Es wird keine Rechnung angezeigt, daher wurde nichts geschrieben. Wählen Sie eine Rechnung in der Liste, oder legen Sie eine neue an.</translation>
    </message>
    <message>
        <source>%1 was printed before; this print is kept beside it as %2.</source>
        <translation>%1 wurde schon einmal gedruckt; dieser Druck wird daneben als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>the invoice template ProgramInvoiceWithGiro.ott in %1 is missing or damaged.</source>
        <translation>Die Rechnungsvorlage ProgramInvoiceWithGiro.ott in %1 fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>No invoice was written: %1</source>
        <translation>Es wurde keine Rechnung geschrieben: %1</translation>
    </message>
    <message>
        <source>invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>The e-invoice was written to %1; the PDF copy will carry it.</source>
        <translation>Die E-Rechnung wurde nach %1 geschrieben; die PDF-Kopie wird sie enthalten.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No e-invoice was written. Mend these first:

%1</source>
        <translation>Es wurde keine E-Rechnung geschrieben. Beheben Sie zuerst Folgendes:

%1</translation>
    </message>
    <message>
        <source>The e-invoice was written to %1.</source>
        <translation>Die E-Rechnung wurde nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>The e-invoice was written to
%1

It is %2 and passes the checks this program makes for it. %3</source>
        <translation>Die E-Rechnung wurde geschrieben nach
%1

Sie ist im Format %2 und besteht die Prüfungen, die dieses Programm für sie vornimmt. %3</translation>
    </message>
    <message>
        <source>The customer takes this file alone: send it as it is, or hand it to a Peppol access point.</source>
        <translation>Der Kunde erhält diese Datei allein: Senden Sie sie, wie sie ist, oder übergeben Sie sie einem Peppol-Zugangspunkt.</translation>
    </message>
    <message>
        <source>This file stands alone; each print of the invoice embeds its e-invoice in the PDF copy as well.</source>
        <translation>Diese Datei steht für sich; jeder Druck der Rechnung bettet ihre E-Rechnung auch in die PDF-Kopie ein.</translation>
    </message>
    <message>
        <source>Invoice List</source>
        <translation>Rechnungsliste</translation>
    </message>
    <message>
        <source>The Fee box holds '%1', which is no amount of money. Type the fee, or leave the box empty for none.</source>
        <translation>Das Feld Gebühr enthält „%1“, was kein Geldbetrag ist. Geben Sie die Gebühr ein, oder lassen Sie das Feld für keine leer.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Mahnung</translation>
    </message>
    <message>
        <source>No reminder was written: the template Reminder.ott in %1 is missing or damaged. Nothing was recorded.</source>
        <translation>Es wurde keine Mahnung geschrieben: Die Vorlage Reminder.ott in %1 fehlt oder ist beschädigt. Es wurde nichts erfasst.</translation>
    </message>
    <message>
        <source>No reminder was written: %1 Nothing was recorded.</source>
        <translation>Es wurde keine Mahnung geschrieben: %1 Es wurde nichts erfasst.</translation>
    </message>
    <message>
        <source>reminder</source>
        <translation>Mahnung</translation>
    </message>
    <message>
        <source>Reminder %1 for invoice No. %2 was written and recorded.</source>
        <translation>Die %1. Mahnung zur Rechnung Nr. %2 wurde geschrieben und erfasst.</translation>
    </message>
    <message>
        <source>Invoice No. %1 is a draft: a draft is changed or deleted, not credited.</source>
        <translation>Rechnung Nr. %1 ist ein Entwurf: Ein Entwurf wird geändert oder gelöscht, nicht gutgeschrieben.</translation>
    </message>
    <message>
        <source>Credit note No. %1 for invoice No. %2 was made and printed.</source>
        <translation>Gutschrift Nr. %1 zur Rechnung Nr. %2 wurde erstellt und gedruckt.</translation>
    </message>
    <message>
        <source>Invoice No. %1 is issued: its boxes and lines are locked; a change is made by a credit note.</source>
        <translation>Rechnung Nr. %1 ist ausgestellt: Ihre Felder und Positionen sind gesperrt; eine Änderung erfolgt über eine Gutschrift.</translation>
    </message>
    <message>
        <source>The customer '%1' is not in the customer list, so no invoice was started.</source>
        <translation>Der Kunde „%1“ steht nicht in der Kundenliste, daher wurde keine Rechnung begonnen.</translation>
    </message>
    <message>
        <source>Invoice %1 for %2 was started with the unbilled hours: lines %3, hour rows %4.</source>
        <translation>Rechnung %1 für %2 wurde mit den nicht abgerechneten Stunden begonnen: Positionen %3, Stundenzeilen %4.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Pa&amp;yment...</source>
        <translation>&amp;Zahlung...</translation>
    </message>
    <message>
        <source>Record a payment received on the invoice, and see what is paid and what is open</source>
        <translation>Eine eingegangene Zahlung zur Rechnung erfassen und sehen, was bezahlt und was offen ist</translation>
    </message>
    <message>
        <source>&amp;Bank Statement...</source>
        <translation>&amp;Kontoauszug...</translation>
    </message>
    <message>
        <source>Read the bank's statement (camt.053) and record the payments it holds</source>
        <translation>Den Kontoauszug der Bank (camt.053) lesen und die darin enthaltenen Zahlungen erfassen</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>Sen&amp;den...</translation>
    </message>
    <message>
        <source>Send the invoice with its PDF to the customer by mail</source>
        <translation>Die Rechnung mit ihrem PDF per E-Mail an den Kunden senden</translation>
    </message>
    <message>
        <source>The new invoice is not saved yet: a payment is recorded on an issued invoice.</source>
        <translation>Die neue Rechnung ist noch nicht gespeichert: Eine Zahlung wird zu einer ausgestellten Rechnung erfasst.</translation>
    </message>
    <message>
        <source>No. %1 is a credit note, which takes no payment.</source>
        <translation>Nr. %1 ist eine Gutschrift, die keine Zahlung annimmt.</translation>
    </message>
    <message>
        <source>Invoice %1 is a draft: a payment is recorded on an issued invoice. Issue it first (Print or Issue).</source>
        <translation>Rechnung %1 ist ein Entwurf: Eine Zahlung wird zu einer ausgestellten Rechnung erfasst. Stellen Sie sie zuerst aus (Drucken oder Ausstellen).</translation>
    </message>
    <message>
        <source>A payment of %1 %2 on invoice %3 was recorded. %4.</source>
        <translation>Eine Zahlung von %1 %2 zur Rechnung %3 wurde erfasst. %4.</translation>
    </message>
    <message>
        <source>Send Invoice</source>
        <translation>Rechnung senden</translation>
    </message>
    <message>
        <source>The new invoice is not saved yet: choose its customer first.</source>
        <translation>Die neue Rechnung ist noch nicht gespeichert: Wählen Sie zuerst ihren Kunden.</translation>
    </message>
    <message>
        <source>The invoice was printed, but no PDF copy of it could be made, so it was not sent (the reason is in the status line). Send it once a copy can be made.</source>
        <translation>Die Rechnung wurde gedruckt, aber es konnte keine PDF-Kopie erstellt werden, daher wurde sie nicht gesendet (der Grund steht in der Statuszeile). Senden Sie sie, sobald eine Kopie erstellt werden kann.</translation>
    </message>
    <message>
        <source>Invoice %1 is being made into a PDF; the mail window opens when it is ready.</source>
        <translation>Rechnung %1 wird als PDF erstellt; das E-Mail-Fenster öffnet sich, sobald es fertig ist.</translation>
    </message>
    <message>
        <source>The customer %1 has no mail address: type it in the To box.</source>
        <translation>Der Kunde %1 hat keine E-Mail-Adresse: Geben Sie sie im Feld An ein.</translation>
    </message>
    <message>
        <source>The invoice was sent, but it could not be marked as sent: %1</source>
        <translation>Die Rechnung wurde gesendet, konnte aber nicht als versandt markiert werden: %1</translation>
    </message>
    <message>
        <source>Invoice %1 was sent and is marked sent on %2.</source>
        <translation>Rechnung %1 wurde gesendet und ist als am %2 versandt markiert.</translation>
    </message>
    <message>
        <source>Bank Statement</source>
        <translation>Kontoauszug</translation>
    </message>
    <message>
        <source>Bank statements, camt.053 (*.xml *.XML);;All files (*)</source>
        <translation>Kontoauszüge, camt.053 (*.xml *.XML);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The reminder was written and recorded, but no PDF copy of it could be made, so it was not sent (the reason is in the status line).</source>
        <translation>Die Mahnung wurde geschrieben und vermerkt, aber es konnte keine PDF-Kopie davon erstellt werden, daher wurde sie nicht versandt (der Grund steht in der Statuszeile).</translation>
    </message>
    <message>
        <source>Reminder %1 for invoice No. %2 was written and recorded; the mail window opens when its PDF is ready.</source>
        <translation>Mahnung %1 zu Rechnung Nr. %2 wurde geschrieben und vermerkt; das E-Mail-Fenster öffnet sich, sobald ihr PDF fertig ist.</translation>
    </message>
    <message>
        <source>Invoice %1 was not sent: its customer takes the e-invoice as %2, and no e-invoice could be written for it (the status line said why). Choose E-Invoice... to see what to mend, then send it again.</source>
        <translation>Rechnung %1 wurde nicht versandt: Ihr Kunde nimmt die E-Rechnung als %2, und es konnte keine E-Rechnung für sie geschrieben werden (die Statuszeile nannte den Grund). Wählen Sie E-Rechnung..., um zu sehen, was zu beheben ist, und senden Sie sie dann erneut.</translation>
    </message>
    <message>
        <source>Reminder %1 for invoice No. %2 is recorded, but was not sent by mail.</source>
        <translation>Mahnung %1 zu Rechnung Nr. %2 ist vermerkt, wurde aber nicht per E-Mail versandt.</translation>
    </message>
    <message>
        <source>Reminder %1 for invoice No. %2 was sent by mail.</source>
        <translation>Mahnung %1 zu Rechnung Nr. %2 wurde per E-Mail versandt.</translation>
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
<context>
    <name>frmRecurringPlans</name>
    <message>
        <source>Recurring Plans</source>
        <translation>Wiederkehrende Pläne</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <translation>tt.mm.jjjj</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>After a number of invoices</source>
        <translation>Nach einer Anzahl Rechnungen</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>An einem Datum</translation>
    </message>
    <message>
        <source>&amp;Issue each invoice when it is made</source>
        <translation>Jede Rechnung beim Erstellen &amp;ausstellen</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>K&amp;unde:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;First date:</source>
        <translation>&amp;Erstes Datum:</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>E&amp;ndet:</translation>
    </message>
    <message>
        <source>In&amp;voices:</source>
        <translation>Rech&amp;nungen:</translation>
    </message>
    <message>
        <source>End &amp;date:</source>
        <translation>End&amp;datum:</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Einzelpreis</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>Position &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Delete &amp;Line</source>
        <translation>Position &amp;löschen</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Li&amp;nes of every invoice:</source>
        <translation>Positionen &amp;jeder Rechnung:</translation>
    </message>
    <message>
        <source>Made on</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Invoice No.</source>
        <translation>Rechnungsnr.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Invoices made by the plan</source>
        <translation>Vom Plan erstellte Rechnungen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <source>&amp;Make Due Invoices</source>
        <translation>Fällige Rechnungen &amp;erstellen</translation>
    </message>
    <message>
        <source>Makes the invoices of every plan whose next date has come, as the program does on start and once a day</source>
        <translation>Erstellt die Rechnungen jedes Plans, dessen nächstes Datum gekommen ist, wie es das Programm beim Start und einmal am Tag tut</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>P&amp;lans:</source>
        <translation>P&amp;läne:</translation>
    </message>
    <message>
        <source>%1 – %2, next %3</source>
        <translation>%1 – %2, nächste am %3</translation>
    </message>
    <message>
        <source>%1 – %2, ended</source>
        <translation>%1 – %2, beendet</translation>
    </message>
    <message>
        <source>Invoices made: %1. The next bills the period from %2 to %3.</source>
        <translation>Erstellte Rechnungen: %1. Die nächste berechnet den Zeitraum vom %2 bis %3.</translation>
    </message>
    <message>
        <source>Invoices made: %1. The plan has ended.</source>
        <translation>Erstellte Rechnungen: %1. Der Plan ist beendet.</translation>
    </message>
    <message>
        <source>A new plan: it makes its first invoice on its first date.</source>
        <translation>Ein neuer Plan: Er erstellt seine erste Rechnung an seinem ersten Datum.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>The customer '%1' is not in the customer register. Choose the plan's customer from the list in the Customer box.</source>
        <translation>Der Kunde '%1' ist nicht im Kundenverzeichnis. Wählen Sie den Kunden des Plans aus der Liste im Feld Kunde.</translation>
    </message>
    <message>
        <source>The %1 box holds '%2', which is no date of the calendar. Type it as dd.mm.yyyy.</source>
        <translation>Das Feld %1 enthält '%2', das ist kein Datum des Kalenders. Geben Sie es als tt.mm.jjjj ein.</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Erstes Datum</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>The Invoices box holds '%1', which is no whole number. Type how many invoices the plan makes.</source>
        <translation>Das Feld Rechnungen enthält '%1', das ist keine ganze Zahl. Geben Sie ein, wie viele Rechnungen der Plan erstellt.</translation>
    </message>
    <message>
        <source>Line %1 of the Lines grid holds '%2' as its price, which is no number.</source>
        <translation>Position %1 der Tabelle Positionen enthält '%2' als Einzelpreis, das ist keine Zahl.</translation>
    </message>
    <message>
        <source>Line %1 of the Lines grid holds '%2' as its quantity, which is no number.</source>
        <translation>Position %1 der Tabelle Positionen enthält '%2' als Menge, das ist keine Zahl.</translation>
    </message>
    <message>
        <source>The plan for %1 was saved.</source>
        <translation>Der Plan für %1 wurde gespeichert.</translation>
    </message>
    <message>
        <source>The new plan was not saved, so there was nothing to delete.</source>
        <translation>Der neue Plan war nicht gespeichert, es gab also nichts zu löschen.</translation>
    </message>
    <message>
        <source>Delete the plan for %1? The invoices it made stay as they are.</source>
        <translation>Den Plan für %1 löschen? Die von ihm erstellten Rechnungen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The plan for %1 was deleted.</source>
        <translation>Der Plan für %1 wurde gelöscht.</translation>
    </message>
    <message>
        <source>No plan has an invoice due today.</source>
        <translation>Kein Plan hat heute eine Rechnung fällig.</translation>
    </message>
    <message>
        <source>No line is chosen in the Lines grid.</source>
        <translation>In der Tabelle Positionen ist keine Position gewählt.</translation>
    </message>
    <message>
        <source>The plan shown has changes that are not saved. Save them?</source>
        <translation>Der angezeigte Plan hat Änderungen, die nicht gespeichert sind. Speichern?</translation>
    </message>
</context>
</TS>
