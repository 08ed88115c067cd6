<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ReceivablesPage</name>
    <message>
        <source>Click a figure to list the invoices behind it.</source>
        <translation>Einen Betrag anklicken, um die Rechnungen dahinter aufzulisten.</translation>
    </message>
    <message>
        <source>&amp;Open at the end of:</source>
        <translation>&amp;Offen am Ende des:</translation>
    </message>
    <message>
        <source>What each customer owes of its issued invoices after credit notes and payments, by days past the due date:</source>
        <translation>Was jeder Kunde aus seinen ausgestellten Rechnungen nach Gutschriften und Zahlungen schuldet, nach Tagen über dem Fälligkeitsdatum:</translation>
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
        <source>Open invoices of %1, %2 past due, at the end of %3:</source>
        <translation>Offene Rechnungen von %1, %2 überfällig, am Ende des %3:</translation>
    </message>
    <message>
        <source>Open invoices of %1 at the end of %2:</source>
        <translation>Offene Rechnungen von %1 am Ende des %2:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>Gutgeschrieben</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Days past due</source>
        <translation>Tage überfällig</translation>
    </message>
    <message>
        <source>Receivables at the end of %1</source>
        <translation>Forderungen am Ende des %1</translation>
    </message>
    <message>
        <source>Receivables %1</source>
        <translation>Forderungen %1</translation>
    </message>
    <message>
        <source>Open amounts per customer by days past the due date</source>
        <translation>Offene Beträge je Kunde nach Tagen über dem Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Receivables</source>
        <translation>Forderungen</translation>
    </message>
    <message>
        <source>Open at the end of %1</source>
        <translation>Offen am Ende des %1</translation>
    </message>
    <message>
        <source>The open invoices behind the figures</source>
        <translation>Die offenen Rechnungen hinter den Beträgen</translation>
    </message>
</context>
<context>
    <name>ReceivablesReport</name>
    <message>
        <source>not due</source>
        <translation>nicht fällig</translation>
    </message>
    <message>
        <source>1-30 days</source>
        <translation>1-30 Tage</translation>
    </message>
    <message>
        <source>31-60 days</source>
        <translation>31-60 Tage</translation>
    </message>
    <message>
        <source>61-90 days</source>
        <translation>61-90 Tage</translation>
    </message>
    <message>
        <source>over 90 days</source>
        <translation>über 90 Tage</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>Q%1 %2</source>
        <translation>Q%1 %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>RevenuePage</name>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>&amp;Sums per:</source>
        <translation>&amp;Summen je:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quartal</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Click a customer&apos;s bar or row to list the invoices behind the figure.</source>
        <translation>Klicken Sie auf den Balken oder die Zeile eines Kunden, um die Rechnungen hinter dem Betrag aufzulisten.</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Alle Jahre</translation>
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
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>USt.</translation>
    </message>
    <message>
        <source>Credit note for invoice No. %1</source>
        <translation>Gutschrift zur Rechnung Nr. %1</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Revenue net of credit notes, before VAT, %1</source>
        <translation>Umsatz abzüglich Gutschriften, ohne USt., %1</translation>
    </message>
    <message>
        <source>Revenue %1</source>
        <translation>Umsatz %1</translation>
    </message>
    <message>
        <source>Invoiced before VAT</source>
        <translation>Berechnet ohne USt.</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>%1
invoiced</source>
        <translation>%1
berechnet</translation>
    </message>
    <message>
        <source>%1
paid</source>
        <translation>%1
bezahlt</translation>
    </message>
    <message>
        <source>Total
invoiced</source>
        <translation>Gesamt
berechnet</translation>
    </message>
    <message>
        <source>Total
paid</source>
        <translation>Gesamt
bezahlt</translation>
    </message>
    <message>
        <source>Invoices and credit notes of %1, %2, and what was paid on them in it:</source>
        <translation>Rechnungen und Gutschriften von %1, %2, und was darin auf sie gezahlt wurde:</translation>
    </message>
    <message>
        <source>Invoice of another period</source>
        <translation>Rechnung eines anderen Zeitraums</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message>
        <source>%1: invoiced net of credit notes, before VAT, and payments received</source>
        <translation>%1: berechnet abzüglich Gutschriften, ohne USt., und erhaltene Zahlungen</translation>
    </message>
    <message>
        <source>Per month</source>
        <translation>Je Monat</translation>
    </message>
    <message>
        <source>Per quarter</source>
        <translation>Je Quartal</translation>
    </message>
    <message>
        <source>Per year</source>
        <translation>Je Jahr</translation>
    </message>
    <message>
        <source>Per customer</source>
        <translation>Je Kunde</translation>
    </message>
</context>
<context>
    <name>RevenueReport</name>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s short name and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 invoiced</source>
        <translation>%1 berechnet</translation>
    </message>
    <message>
        <source>%1 paid</source>
        <translation>%1 bezahlt</translation>
    </message>
    <message>
        <source>Total invoiced</source>
        <translation>Gesamt berechnet</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gesamt bezahlt</translation>
    </message>
</context>
<context>
    <name>UnbilledHoursPage</name>
    <message>
        <source>The hours registered on each project that no invoice bills yet, and their value at the company&apos;s hourly rate:</source>
        <translation>Die auf jedem Projekt erfassten Stunden, die noch keine Rechnung abrechnet, und ihr Wert zum Stundensatz der Firma:</translation>
    </message>
    <message>
        <source>&amp;New Invoice...</source>
        <translation>&amp;Neue Rechnung...</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Oldest day</source>
        <translation>Ältester Tag</translation>
    </message>
    <message>
        <source>Hour rows</source>
        <translation>Stundenzeilen</translation>
    </message>
    <message>
        <source>(not known)</source>
        <translation>(nicht bekannt)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Every hour registered is on an invoice.</source>
        <translation>Jede erfasste Stunde steht auf einer Rechnung.</translation>
    </message>
    <message>
        <source>Choose a row to make an invoice of its hours.</source>
        <translation>Eine Zeile wählen, um aus ihren Stunden eine Rechnung zu machen.</translation>
    </message>
    <message>
        <source>New Invoice starts an invoice for %1 with its %2 unbilled hours worth %3 as lines.</source>
        <translation>Neue Rechnung beginnt eine Rechnung für %1 mit den %2 nicht berechneten Stunden im Wert von %3 als Zeilen.</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>Neue Rechnung</translation>
    </message>
    <message>
        <source>The invoice window cannot be opened from here.</source>
        <translation>Das Rechnungsfenster kann von hier aus nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unbilled hours at %1 an hour</source>
        <translation>Nicht berechnete Stunden zu %1 je Stunde</translation>
    </message>
    <message>
        <source>Unbilled hours %1</source>
        <translation>Nicht berechnete Stunden %1</translation>
    </message>
    <message>
        <source>No invoice or licence names the customer of &apos;%1&apos; yet: start its invoice in the invoice window and add the hours there.</source>
        <translation>Noch keine Rechnung und keine Lizenz nennt den Kunden von &apos;%1&apos;: die Rechnung im Rechnungsfenster beginnen und die Stunden dort hinzufügen.</translation>
    </message>
    <message>
        <source>Unbilled hours per customer and project</source>
        <translation>Nicht berechnete Stunden je Kunde und Projekt</translation>
    </message>
    <message>
        <source>Unbilled hours</source>
        <translation>Nicht berechnete Stunden</translation>
    </message>
    <message>
        <source>Hours registered up to %1 that no invoice bills yet, at %2 an hour</source>
        <translation>Bis %1 erfasste Stunden, die noch keine Rechnung abrechnet, zu %2 je Stunde</translation>
    </message>
</context>
<context>
    <name>UnbilledHoursReport</name>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Oldest day</source>
        <translation>Ältester Tag</translation>
    </message>
    <message>
        <source>Newest day</source>
        <translation>Neuester Tag</translation>
    </message>
    <message>
        <source>Hour rows</source>
        <translation>Stundenzeilen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>VatPage</name>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Taxable amounts and VAT per treatment and rate, as the invoices and credit notes of the period printed them:</source>
        <translation>Steuerpflichtige Beträge und USt. je Behandlung und Steuersatz, wie die Rechnungen und Gutschriften des Zeitraums sie ausweisen:</translation>
    </message>
    <message>
        <source>Reverse-charge sales per customer VAT ID (EC sales list):</source>
        <translation>Umsätze mit Steuerschuldnerschaft des Leistungsempfängers je USt-IdNr. des Kunden (Zusammenfassende Meldung):</translation>
    </message>
    <message>
        <source>VAT treatment</source>
        <translation>USt.-Behandlung</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>Bemessungsgrundlage</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>USt.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Customer VAT ID</source>
        <translation>USt-IdNr. des Kunden</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Reverse-charge sales</source>
        <translation>Umsätze (Reverse Charge)</translation>
    </message>
    <message>
        <source>(no VAT ID on the invoice)</source>
        <translation>(keine USt-IdNr. auf der Rechnung)</translation>
    </message>
    <message>
        <source>VAT, %1</source>
        <translation>USt., %1</translation>
    </message>
    <message>
        <source>VAT %1</source>
        <translation>USt. %1</translation>
    </message>
    <message>
        <source>Taxable amounts and VAT per treatment and rate</source>
        <translation>Steuerpflichtige Beträge und USt. je Behandlung und Satz</translation>
    </message>
    <message>
        <source>Reverse-charge sales per customer VAT ID (EC sales list)</source>
        <translation>Umsätze mit Steuerschuldnerschaft des Leistungsempfängers je USt-IdNr. des Kunden (Zusammenfassende Meldung)</translation>
    </message>
</context>
<context>
    <name>VatReport</name>
    <message>
        <source>Standard</source>
        <translation>Regelsteuersatz</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>steuerfrei</translation>
    </message>
    <message>
        <source>Reverse charge</source>
        <translation>Steuerschuldnerschaft des Leistungsempfängers</translation>
    </message>
    <message>
        <source>Outside the scope of VAT</source>
        <translation>nicht steuerbar</translation>
    </message>
    <message>
        <source>VAT treatment</source>
        <translation>USt.-Behandlung</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>Bemessungsgrundlage</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>USt.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Customer VAT ID</source>
        <translation>USt-IdNr. des Kunden</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Reverse-charge sales</source>
        <translation>Umsätze (Reverse Charge)</translation>
    </message>
</context>
<context>
    <name>frmReports</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Load Form</source>
        <translation>Formular laden</translation>
    </message>
    <message>
        <source>&amp;Revenue</source>
        <translation>&amp;Umsatz</translation>
    </message>
    <message>
        <source>&amp;VAT</source>
        <translation>U&amp;St.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Writes the shown report as a CSV table, or its chart as a PNG picture or an SVG drawing</source>
        <translation>Schreibt den gezeigten Bericht als CSV-Tabelle oder sein Diagramm als PNG-Bild oder SVG-Zeichnung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Writes the shown report as a CSV table</source>
        <translation>Schreibt den gezeigten Bericht als CSV-Tabelle</translation>
    </message>
    <message>
        <source>CSV table (*.csv);;PNG picture (*.png);;SVG drawing (*.svg)</source>
        <translation>CSV-Tabelle (*.csv);;PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Export the Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation>Der Bericht wurde nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>The table is written as a .csv file and the chart as a .png or .svg file; &quot;%1&quot; has none of these endings.</source>
        <translation>Die Tabelle wird als .csv-Datei geschrieben, das Diagramm als .png- oder .svg-Datei; „%1“ hat keine dieser Endungen.</translation>
    </message>
    <message>
        <source>The table is written as a .csv file; &quot;%1&quot; has another ending.</source>
        <translation>Die Tabelle wird als .csv-Datei geschrieben; „%1“ hat eine andere Endung.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Re&amp;ceivables</source>
        <translation>&amp;Forderungen</translation>
    </message>
    <message>
        <source>&amp;Unbilled Hours</source>
        <translation>Nicht &amp;berechnete Stunden</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Writes the shown report as a document with its PDF copy in the documents folder</source>
        <translation>Schreibt den gezeigten Bericht als Dokument mit seiner PDF-Kopie in den Dokumentenordner</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>report</source>
        <translation>Bericht</translation>
    </message>
</context>
</TS>
