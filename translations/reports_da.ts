<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>ReceivablesPage</name>
    <message>
        <source>Click a figure to list the invoices behind it.</source>
        <translation>Klik på et beløb for at se fakturaerne bag det.</translation>
    </message>
    <message>
        <source>&amp;Open at the end of:</source>
        <translation>&amp;Åbent ved udgangen af:</translation>
    </message>
    <message>
        <source>What each customer owes of its issued invoices after credit notes and payments, by days past the due date:</source>
        <translation>Hvad hver kunde skylder af sine udstedte fakturaer efter kreditnotaer og betalinger, efter dage over forfaldsdatoen:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Open invoices of %1, %2 past due, at the end of %3:</source>
        <translation>Åbne fakturaer for %1, %2 over forfald, ved udgangen af %3:</translation>
    </message>
    <message>
        <source>Open invoices of %1 at the end of %2:</source>
        <translation>Åbne fakturaer for %1 ved udgangen af %2:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Forfaldsdato</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>Krediteret</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Betalt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbent</translation>
    </message>
    <message>
        <source>Days past due</source>
        <translation>Dage over forfald</translation>
    </message>
    <message>
        <source>Receivables at the end of %1</source>
        <translation>Tilgodehavender ved udgangen af %1</translation>
    </message>
    <message>
        <source>Receivables %1</source>
        <translation>Tilgodehavender %1</translation>
    </message>
    <message>
        <source>Open amounts per customer by days past the due date</source>
        <translation>Åbne beløb pr. kunde efter dage over forfaldsdatoen</translation>
    </message>
    <message>
        <source>Receivables</source>
        <translation>Tilgodehavender</translation>
    </message>
    <message>
        <source>Open at the end of %1</source>
        <translation>Åbent ved udgangen af %1</translation>
    </message>
    <message>
        <source>The open invoices behind the figures</source>
        <translation>De åbne fakturaer bag beløbene</translation>
    </message>
</context>
<context>
    <name>ReceivablesReport</name>
    <message>
        <source>not due</source>
        <translation>ikke forfalden</translation>
    </message>
    <message>
        <source>1-30 days</source>
        <translation>1-30 dage</translation>
    </message>
    <message>
        <source>31-60 days</source>
        <translation>31-60 dage</translation>
    </message>
    <message>
        <source>61-90 days</source>
        <translation>61-90 dage</translation>
    </message>
    <message>
        <source>over 90 days</source>
        <translation>over 90 dage</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Sum</translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>Q%1 %2</source>
        <translation>%1. kvt. %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 til %2</translation>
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
        <translation>&amp;År:</translation>
    </message>
    <message>
        <source>&amp;Sums per:</source>
        <translation>&amp;Summer pr.:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Kvartal</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Click a customer&apos;s bar or row to list the invoices behind the figure.</source>
        <translation>Klik på en kundes søjle eller række for at se fakturaerne bag beløbet.</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Alle år</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Bilag</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Credit note for invoice No. %1</source>
        <translation>Kreditnota til faktura nr. %1</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Revenue net of credit notes, before VAT, %1</source>
        <translation>Omsætning fratrukket kreditnotaer, uden moms, %1</translation>
    </message>
    <message>
        <source>Revenue %1</source>
        <translation>Omsætning %1</translation>
    </message>
    <message>
        <source>Invoiced before VAT</source>
        <translation>Faktureret uden moms</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Betalt</translation>
    </message>
    <message>
        <source>%1
invoiced</source>
        <translation>%1
faktureret</translation>
    </message>
    <message>
        <source>%1
paid</source>
        <translation>%1
betalt</translation>
    </message>
    <message>
        <source>Total
invoiced</source>
        <translation>Total
faktureret</translation>
    </message>
    <message>
        <source>Total
paid</source>
        <translation>Total
betalt</translation>
    </message>
    <message>
        <source>Invoices and credit notes of %1, %2, and what was paid on them in it:</source>
        <translation>Fakturaer og kreditnotaer for %1, %2, og hvad der blev betalt på dem i perioden:</translation>
    </message>
    <message>
        <source>Invoice of another period</source>
        <translation>Faktura fra en anden periode</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Omsætning</translation>
    </message>
    <message>
        <source>%1: invoiced net of credit notes, before VAT, and payments received</source>
        <translation>%1: faktureret fratrukket kreditnotaer, uden moms, og modtagne betalinger</translation>
    </message>
    <message>
        <source>Per month</source>
        <translation>Pr. måned</translation>
    </message>
    <message>
        <source>Per quarter</source>
        <translation>Pr. kvartal</translation>
    </message>
    <message>
        <source>Per year</source>
        <translation>Pr. år</translation>
    </message>
    <message>
        <source>Per customer</source>
        <translation>Pr. kunde</translation>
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
        <translation>Sum</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s short name and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 invoiced</source>
        <translation>%1 faktureret</translation>
    </message>
    <message>
        <source>%1 paid</source>
        <translation>%1 betalt</translation>
    </message>
    <message>
        <source>Total invoiced</source>
        <translation>Total faktureret</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total betalt</translation>
    </message>
</context>
<context>
    <name>UnbilledHoursPage</name>
    <message>
        <source>The hours registered on each project that no invoice bills yet, and their value at the company&apos;s hourly rate:</source>
        <translation>De timer registreret på hvert projekt, som endnu ingen faktura fakturerer, og deres værdi til virksomhedens timesats:</translation>
    </message>
    <message>
        <source>&amp;New Invoice...</source>
        <translation>&amp;Ny faktura...</translation>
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
        <translation>Timer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Oldest day</source>
        <translation>Ældste dag</translation>
    </message>
    <message>
        <source>Hour rows</source>
        <translation>Timerækker</translation>
    </message>
    <message>
        <source>(not known)</source>
        <translation>(ukendt)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Every hour registered is on an invoice.</source>
        <translation>Hver registreret time står på en faktura.</translation>
    </message>
    <message>
        <source>Choose a row to make an invoice of its hours.</source>
        <translation>Vælg en række for at lave en faktura af dens timer.</translation>
    </message>
    <message>
        <source>New Invoice starts an invoice for %1 with its %2 unbilled hours worth %3 as lines.</source>
        <translation>Ny faktura starter en faktura til %1 med de %2 ufakturerede timer til en værdi af %3 som linjer.</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>Ny faktura</translation>
    </message>
    <message>
        <source>The invoice window cannot be opened from here.</source>
        <translation>Fakturavinduet kan ikke åbnes herfra.</translation>
    </message>
    <message>
        <source>Unbilled hours at %1 an hour</source>
        <translation>Ufakturerede timer til %1 i timen</translation>
    </message>
    <message>
        <source>Unbilled hours %1</source>
        <translation>Ufakturerede timer %1</translation>
    </message>
    <message>
        <source>No invoice or licence names the customer of &apos;%1&apos; yet: start its invoice in the invoice window and add the hours there.</source>
        <translation>Ingen faktura eller licens nævner endnu kunden for &apos;%1&apos;: start fakturaen i fakturavinduet og tilføj timerne der.</translation>
    </message>
    <message>
        <source>Unbilled hours per customer and project</source>
        <translation>Ufakturerede timer pr. kunde og projekt</translation>
    </message>
    <message>
        <source>Unbilled hours</source>
        <translation>Ufakturerede timer</translation>
    </message>
    <message>
        <source>Hours registered up to %1 that no invoice bills yet, at %2 an hour</source>
        <translation>Timer registreret til og med %1, som endnu ingen faktura fakturerer, til %2 i timen</translation>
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
        <translation>Timer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Oldest day</source>
        <translation>Ældste dag</translation>
    </message>
    <message>
        <source>Newest day</source>
        <translation>Nyeste dag</translation>
    </message>
    <message>
        <source>Hour rows</source>
        <translation>Timerækker</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Sum</translation>
    </message>
</context>
<context>
    <name>VatPage</name>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>Taxable amounts and VAT per treatment and rate, as the invoices and credit notes of the period printed them:</source>
        <translation>Momspligtige beløb og moms pr. behandling og sats, som periodens fakturaer og kreditnotaer viser dem:</translation>
    </message>
    <message>
        <source>Reverse-charge sales per customer VAT ID (EC sales list):</source>
        <translation>Salg med omvendt betalingspligt pr. kundens momsnummer (EU-salg uden moms):</translation>
    </message>
    <message>
        <source>VAT treatment</source>
        <translation>Momsbehandling</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sats</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>Momsgrundlag</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Bilag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Customer VAT ID</source>
        <translation>Kundens momsnummer</translation>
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
        <translation>Salg (omvendt betalingspligt)</translation>
    </message>
    <message>
        <source>(no VAT ID on the invoice)</source>
        <translation>(intet momsnummer på fakturaen)</translation>
    </message>
    <message>
        <source>VAT, %1</source>
        <translation>Moms, %1</translation>
    </message>
    <message>
        <source>VAT %1</source>
        <translation>Moms %1</translation>
    </message>
    <message>
        <source>Taxable amounts and VAT per treatment and rate</source>
        <translation>Momspligtige beløb og moms pr. behandling og sats</translation>
    </message>
    <message>
        <source>Reverse-charge sales per customer VAT ID (EC sales list)</source>
        <translation>Salg med omvendt betalingspligt pr. kundens momsnummer (EU-salgsangivelse)</translation>
    </message>
</context>
<context>
    <name>VatReport</name>
    <message>
        <source>Standard</source>
        <translation>Normalsats</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>momsfri</translation>
    </message>
    <message>
        <source>Reverse charge</source>
        <translation>omvendt betalingspligt</translation>
    </message>
    <message>
        <source>Outside the scope of VAT</source>
        <translation>uden for momsens anvendelsesområde</translation>
    </message>
    <message>
        <source>VAT treatment</source>
        <translation>Momsbehandling</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sats</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>Momsgrundlag</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Bilag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Customer VAT ID</source>
        <translation>Kundens momsnummer</translation>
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
        <translation>Salg (omvendt betalingspligt)</translation>
    </message>
</context>
<context>
    <name>frmReports</name>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kunne ikke skrives: %2</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Load Form</source>
        <translation>Indlæs formular</translation>
    </message>
    <message>
        <source>&amp;Revenue</source>
        <translation>&amp;Omsætning</translation>
    </message>
    <message>
        <source>&amp;VAT</source>
        <translation>&amp;Moms</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksporter...</translation>
    </message>
    <message>
        <source>Writes the shown report as a CSV table, or its chart as a PNG picture or an SVG drawing</source>
        <translation>Skriver den viste rapport som CSV-tabel eller dens diagram som PNG-billede eller SVG-tegning</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Writes the shown report as a CSV table</source>
        <translation>Skriver den viste rapport som CSV-tabel</translation>
    </message>
    <message>
        <source>CSV table (*.csv);;PNG picture (*.png);;SVG drawing (*.svg)</source>
        <translation>CSV-tabel (*.csv);;PNG-billede (*.png);;SVG-tegning (*.svg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-tabel (*.csv)</translation>
    </message>
    <message>
        <source>Export the Report</source>
        <translation>Eksporter rapporten</translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation>Rapporten blev skrevet til %1.</translation>
    </message>
    <message>
        <source>The table is written as a .csv file and the chart as a .png or .svg file; &quot;%1&quot; has none of these endings.</source>
        <translation>Tabellen skrives som .csv-fil og diagrammet som .png- eller .svg-fil; &quot;%1&quot; har ingen af disse endelser.</translation>
    </message>
    <message>
        <source>The table is written as a .csv file; &quot;%1&quot; has another ending.</source>
        <translation>Tabellen skrives som .csv-fil; &quot;%1&quot; har en anden endelse.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Re&amp;ceivables</source>
        <translation>&amp;Tilgodehavender</translation>
    </message>
    <message>
        <source>&amp;Unbilled Hours</source>
        <translation>&amp;Ufakturerede timer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>U&amp;dskriv</translation>
    </message>
    <message>
        <source>Writes the shown report as a document with its PDF copy in the documents folder</source>
        <translation>Skriver den viste rapport som dokument med dens PDF-kopi i dokumentmappen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Lavet den %1</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
</context>
</TS>
