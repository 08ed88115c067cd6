<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>BankStatementDialog</name>
    <message>
        <source>Bank Statement</source>
        <translation>Kontoudtog</translation>
    </message>
    <message>
        <source>matched by the invoice number</source>
        <translation>matchet på fakturanummeret</translation>
    </message>
    <message>
        <source>matched by amount and payer</source>
        <translation>matchet på beløb og betaler</translation>
    </message>
    <message>
        <source>no invoice found: type its number</source>
        <translation>ingen faktura fundet: skriv dens nummer</translation>
    </message>
    <message>
        <source>recorded already</source>
        <translation>allerede registreret</translation>
    </message>
    <message>
        <source>no payment</source>
        <translation>ingen betaling</translation>
    </message>
    <message>
        <source>Bank Statement %1</source>
        <translation>Kontoudtog %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløb</translation>
    </message>
    <message>
        <source>Payer</source>
        <translation>Betaler</translation>
    </message>
    <message>
        <source>Remittance</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>&amp;Record Payments</source>
        <translation>&amp;Registrer betalinger</translation>
    </message>
    <message>
        <source>a reversal: no payment</source>
        <translation>en tilbageførsel: ingen betaling</translation>
    </message>
    <message>
        <source>a debit: no payment</source>
        <translation>en hævning: ingen betaling</translation>
    </message>
    <message>
        <source>%1 entries: %2 matched to an invoice, %3 to assign by hand (type the invoice's number), %4 recorded already, %5 debits or reversals, which are no payments.</source>
        <translation>%1 posteringer: %2 matchet til en faktura, %3 skal tildeles manuelt (skriv fakturaens nummer), %4 allerede registreret, %5 hævninger eller tilbageførsler, som ikke er betalinger.</translation>
    </message>
    <message>
        <source>Row %1 names the invoice '%2', which is no issued invoice. Type the number of an issued invoice, or empty the box to leave the entry unrecorded. Nothing was recorded.</source>
        <translation>Række %1 nævner fakturaen »%2«, som ikke er en udstedt faktura. Skriv nummeret på en udstedt faktura, eller tøm feltet for ikke at registrere posteringen. Intet blev registreret.</translation>
    </message>
    <message>
        <source>Row %1 is an amount in %2, but invoice %3 is in %4. Nothing was recorded.</source>
        <translation>Række %1 er et beløb i %2, men faktura %3 er i %4. Intet blev registreret.</translation>
    </message>
    <message>
        <source>Bank transfer</source>
        <translation>Bankoverførsel</translation>
    </message>
    <message>
        <source>No entry has an invoice to be recorded for. Type an invoice's number into an entry's Invoice box to assign it.</source>
        <translation>Ingen postering har en faktura at blive registreret på. Skriv en fakturas nummer i en posterings felt Faktura for at tildele den.</translation>
    </message>
    <message>
        <source>Record %1 payments from the statement, together %2 %3?</source>
        <translation>Registrer %1 betalinger fra kontoudtoget, i alt %2 %3?</translation>
    </message>
    <message>
        <source>%1 payments from the bank statement were recorded; %2 had been recorded already.</source>
        <translation>%1 betalinger fra kontoudtoget blev registreret; %2 var allerede registreret.</translation>
    </message>
    <message>
        <source>%1 payments from the bank statement were recorded.</source>
        <translation>%1 betalinger fra kontoudtoget blev registreret.</translation>
    </message>
    <message>
        <source>Entries matched to invoices are not recorded yet. Close without recording them?</source>
        <translation>Posteringer matchet til fakturaer er endnu ikke registreret. Luk uden at registrere dem?</translation>
    </message>
</context>
<context>
    <name>CreditNoteDialog</name>
    <message>
        <source>Credit Note</source>
        <translation>Kreditnota</translation>
    </message>
    <message>
        <source>A credit note for invoice No. %1 of %2 (%3 %4). Tick the lines to credit and change the quantity or price of a line credited in part.</source>
        <translation>En kreditnota for faktura nr. %1 af %2 (%3 %4). Markér de linjer, der skal krediteres, og ret antal eller pris på en linje, der krediteres delvist.</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Krediter</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>Varenr.</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Enhedspris</translation>
    </message>
    <message>
        <source>&amp;Make Credit Note</source>
        <translation>&amp;Opret kreditnota</translation>
    </message>
    <message>
        <source>&amp;Whole Invoice</source>
        <translation>&amp;Hele fakturaen</translation>
    </message>
    <message>
        <source>The quantity of line %1 is '%2', which is no number.</source>
        <translation>Antallet i linje %1 er »%2«, som ikke er et tal.</translation>
    </message>
    <message>
        <source>The price of line %1 is '%2', which is no number.</source>
        <translation>Prisen i linje %1 er »%2«, som ikke er et tal.</translation>
    </message>
</context>
<context>
    <name>HoursDialog</name>
    <message>
        <source>One line per &amp;day</source>
        <translation>Én linje pr. &amp;dag</translation>
    </message>
    <message>
        <source>One line for the &amp;whole period</source>
        <translation>Én linje for &amp;hele perioden</translation>
    </message>
    <message>
        <source>Lines from Hours</source>
        <translation>Linjer fra timer</translation>
    </message>
    <message>
        <source>&amp;Project:</source>
        <translation>&amp;Projekt:</translation>
    </message>
    <message>
        <source>&amp;First date:</source>
        <translation>&amp;Første dato:</translation>
    </message>
    <message>
        <source>&amp;Last date:</source>
        <translation>&amp;Sidste dato:</translation>
    </message>
    <message>
        <source>Hourly &amp;rate:</source>
        <translation>Time&amp;pris:</translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation>&amp;Tilføj linjer</translation>
    </message>
</context>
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
    <name>InvoicePayments</name>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>betalt %1</translation>
    </message>
    <message>
        <source>credited %1</source>
        <translation>krediteret %1</translation>
    </message>
    <message>
        <source>overpaid by %1</source>
        <translation>overbetalt med %1</translation>
    </message>
    <message>
        <source>open %1</source>
        <translation>udestående %1</translation>
    </message>
</context>
<context>
    <name>InvoiceStore</name>
    <message>
        <source>There is no company record, so the new invoice cannot be numbered: the next invoice number is kept with the company's settings. Enter them first.</source>
        <translation>Der er ingen virksomhedspost, så den nye faktura kan ikke få et nummer: Det næste fakturanummer gemmes i virksomhedens indstillinger. Udfyld dem først.</translation>
    </message>
    <message>
        <source>The invoice is no longer in the file.</source>
        <translation>Fakturaen findes ikke længere i filen.</translation>
    </message>
    <message>
        <source>Invoice No. %1 exists already. Type another number in the Invoice No box, then leave the customer box again.</source>
        <translation>Fakturanr. %1 findes allerede. Skriv et andet nummer i feltet Fakturanr., og forlad derefter kundefeltet igen.</translation>
    </message>
    <message>
        <source>its boxes can no longer be changed</source>
        <translation>dens felter kan ikke længere ændres</translation>
    </message>
    <message>
        <source>Invoice No. %1 was issued on %2, so %3: an issued invoice is corrected by a credit note.</source>
        <translation>Faktura nr. %1 blev udstedt den %2, derfor gælder: %3. En udstedt faktura rettes med en kreditnota.</translation>
    </message>
    <message>
        <source>it is kept and cannot be deleted</source>
        <translation>den bevares og kan ikke slettes</translation>
    </message>
    <message>
        <source>it cannot be issued again</source>
        <translation>den kan ikke udstedes igen</translation>
    </message>
    <message>
        <source>The customer is no longer in the customer register, so no invoice can be addressed to it.</source>
        <translation>Kunden findes ikke længere i kunderegistret, så der kan ikke udstedes en faktura til den.</translation>
    </message>
    <message>
        <source>its service period can no longer be changed</source>
        <translation>dens leveringsperiode kan ikke længere ændres</translation>
    </message>
    <message>
        <source>no lines can be added to it</source>
        <translation>der kan ikke tilføjes linjer til den</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>fra %1 til %2</translation>
    </message>
    <message>
        <source>No hours are registered on '%1' %2: the period is empty. No lines were added.</source>
        <translation>Der er ikke registreret timer på '%1' %2: Perioden er tom. Der blev ikke tilføjet linjer.</translation>
    </message>
    <message>
        <source>The %1 hour rows on '%2' %3 are billed already (invoice %4), so no lines were added. Deleting a line or an invoice frees its hours again.</source>
        <translation>De %1 timerækker på '%2' %3 er allerede faktureret (faktura %4), så der blev ikke tilføjet linjer. Sletning af en linje eller en faktura frigiver timerne igen.</translation>
    </message>
    <message>
        <source>There is no company record, so the line has no currency. Enter the company's settings first.</source>
        <translation>Der er ingen virksomhedspost, så linjen har ingen valuta. Udfyld først virksomhedens indstillinger.</translation>
    </message>
    <message>
        <source>Invoice No. %1 is a draft: a draft is changed or deleted, not credited. No credit note was made.</source>
        <translation>Faktura nr. %1 er en kladde: En kladde ændres eller slettes, den krediteres ikke. Der blev ikke oprettet en kreditnota.</translation>
    </message>
    <message>
        <source>No. %1 is itself a credit note (for invoice No. %2); it is not credited again.</source>
        <translation>Nr. %1 er selv en kreditnota (for faktura nr. %2); den krediteres ikke igen.</translation>
    </message>
    <message>
        <source>No line is chosen, so the credit note would credit nothing. Choose the lines to credit.</source>
        <translation>Der er ikke valgt nogen linje, så kreditnotaen ville ikke kreditere noget. Vælg de linjer, der skal krediteres.</translation>
    </message>
    <message>
        <source>Set against invoice No. %1.</source>
        <translation>Modregnet i faktura nr. %1.</translation>
    </message>
    <message>
        <source>Line %1 of the credit note credits a quantity of %2; a credited quantity is more than nought.</source>
        <translation>Linje %1 i kreditnotaen krediterer et antal på %2; et krediteret antal er større end nul.</translation>
    </message>
    <message>
        <source>Line %1 of the credit note has a negative price; the price credited is nought or more.</source>
        <translation>Linje %1 i kreditnotaen har en negativ pris; den krediterede pris er nul eller mere.</translation>
    </message>
    <message>
        <source>The credit note's lines come to %1, more than the %2 of invoice No. %3 left to credit (its lines come to %4, credited before %5, before VAT). Lower the quantities or prices. No credit note was made.</source>
        <translation>Kreditnotaens linjer udgør %1, mere end de %2 af faktura nr. %3, der er tilbage at kreditere (dens linjer udgør %4, krediteret før %5, ekskl. moms). Sænk antallene eller priserne. Der blev ikke oprettet en kreditnota.</translation>
    </message>
    <message>
        <source>The credit note comes to nothing. Choose the lines and amounts to credit.</source>
        <translation>Kreditnotaen udgør intet. Vælg de linjer og beløb, der skal krediteres.</translation>
    </message>
    <message>
        <source>it is a draft, not issued</source>
        <translation>den er en kladde, ikke udstedt</translation>
    </message>
    <message>
        <source>it is %1, and a paid or credited invoice is never reminded</source>
        <translation>den er %1, og en betalt eller krediteret faktura rykkes aldrig</translation>
    </message>
    <message>
        <source>it is a credit note</source>
        <translation>den er en kreditnota</translation>
    </message>
    <message>
        <source>it is not overdue: it falls due on %1</source>
        <translation>den er ikke forfalden: Den forfalder den %1</translation>
    </message>
    <message>
        <source>Invoice No. %1 is not in the file.</source>
        <translation>Faktura nr. %1 findes ikke i filen.</translation>
    </message>
    <message>
        <source>No reminder was written for invoice No. %1: %2.</source>
        <translation>Der blev ikke skrevet en rykker for faktura nr. %1: %2.</translation>
    </message>
    <message>
        <source>A reminder is of level 1, 2 or 3, not %1.</source>
        <translation>En rykker har niveau 1, 2 eller 3, ikke %1.</translation>
    </message>
    <message>
        <source>The reminder fee is below nought; leave it empty for none.</source>
        <translation>Rykkergebyret er under nul; lad feltet stå tomt, hvis der ikke er noget.</translation>
    </message>
    <message>
        <source>No reminder was recorded for invoice No. %1: %2.</source>
        <translation>Der blev ikke registreret en rykker for faktura nr. %1: %2.</translation>
    </message>
</context>
<context>
    <name>PaymentDialog</name>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Payment on Invoice %1</source>
        <translation>Betaling på faktura %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløb</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Betalingsmåde</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1 (bank entry %2)</source>
        <translation>%1 (bankpostering %2)</translation>
    </message>
    <message>
        <source>Payments received</source>
        <translation>Modtagne betalinger</translation>
    </message>
    <message>
        <source>Bank transfer</source>
        <translation>Bankoverførsel</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Kontant</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Dato:</translation>
    </message>
    <message>
        <source>&amp;Amount (%1):</source>
        <translation>&amp;Beløb (%1):</translation>
    </message>
    <message>
        <source>&amp;How:</source>
        <translation>Betalings&amp;måde:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Note:</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registrer</translation>
    </message>
    <message>
        <source>Payments &amp;received:</source>
        <translation>Modtagne &amp;betalinger:</translation>
    </message>
    <message>
        <source>The payment typed is not recorded. Close without recording it?</source>
        <translation>Den indtastede betaling er ikke registreret. Luk uden at registrere den?</translation>
    </message>
</context>
<context>
    <name>QuoteInvoiceDialog</name>
    <message>
        <source>Invoice from Quote %1</source>
        <translation>Faktura fra tilbud %1</translation>
    </message>
    <message>
        <source>&amp;Lines to invoice (a space ticks or clears the chosen line):</source>
        <translation>&amp;Linjer, der skal faktureres (mellemrum sætter eller fjerner fluebenet ved den valgte linje):</translation>
    </message>
    <message>
        <source>%1  %2  %3 × %4</source>
        <translation>%1  %2  %3 × %4</translation>
    </message>
    <message>
        <source>%1 (invoice %2)</source>
        <translation>%1 (faktura %2)</translation>
    </message>
    <message>
        <source>&amp;Make Invoice</source>
        <translation>&amp;Lav faktura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>QuotePrint</name>
    <message>
        <source>QUOTE</source>
        <translation>TILBUD</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Tilbud</translation>
    </message>
    <message>
        <source>Quote No.</source>
        <translation>Tilbudsnr.</translation>
    </message>
    <message>
        <source>Quote date</source>
        <translation>Tilbudsdato</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>Gyldigt til</translation>
    </message>
    <message>
        <source>Thank you for your enquiry. We are pleased to offer the following:</source>
        <translation>Tak for Deres forespørgsel. Vi tilbyder gerne følgende:</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Enhedspris</translation>
    </message>
    <message>
        <source>Amount %1</source>
        <translation>Beløb %1</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>VAT (%1 %)</source>
        <translation>Moms (%1 %)</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>This quote is valid until %1. Once you accept it, we shall confirm the order and invoice the work as it is delivered.</source>
        <translation>Dette tilbud gælder til %1. Når De accepterer det, bekræfter vi ordren og fakturerer arbejdet, efterhånden som det leveres.</translation>
    </message>
    <message>
        <source>Acceptance</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>We accept quote %1 of %2 as offered above.</source>
        <translation>Vi accepterer tilbud %1 af %2 som tilbudt ovenfor.</translation>
    </message>
    <message>
        <source>Place and date</source>
        <translation>Sted og dato</translation>
    </message>
    <message>
        <source>Signature and name</source>
        <translation>Underskrift og navn</translation>
    </message>
    <message>
        <source>Kind regards</source>
        <translation>Med venlig hilsen</translation>
    </message>
</context>
<context>
    <name>QuoteStore</name>
    <message>
        <source>The quote is no longer in the file.</source>
        <translation>Tilbuddet findes ikke længere i filen.</translation>
    </message>
    <message>
        <source>Customer: choose the customer the quote is for.</source>
        <translation>Kunde: vælg den kunde, tilbuddet er til.</translation>
    </message>
    <message>
        <source>Quote Date: type the quote's date as dd.mm.yyyy.</source>
        <translation>Tilbudsdato: skriv tilbuddets dato som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>Valid Until: type the last day the quote holds as dd.mm.yyyy.</source>
        <translation>Gyldig til: skriv den sidste dag, tilbuddet gælder, som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>Valid Until: %1 is before the quote's date %2; a quote holds from its date on.</source>
        <translation>Gyldig til: %1 er før tilbuddets dato %2; et tilbud gælder fra sin dato.</translation>
    </message>
    <message>
        <source>Line %1: the price '%2' is no number.</source>
        <translation>Linje %1: prisen '%2' er ikke et tal.</translation>
    </message>
    <message>
        <source>Line %1: the quantity '%2' is no number.</source>
        <translation>Linje %1: antallet '%2' er ikke et tal.</translation>
    </message>
    <message>
        <source>The quote counter has no number left.</source>
        <translation>Tilbudstælleren har ikke flere numre.</translation>
    </message>
    <message>
        <source>The new quote could not be read back.</source>
        <translation>Det nye tilbud kunne ikke læses tilbage.</translation>
    </message>
    <message>
        <source>Quote %1 is %2, so it can no longer be changed.</source>
        <translation>Tilbud %1 er %2 og kan derfor ikke længere ændres.</translation>
    </message>
    <message>
        <source>Quote %1 is %2 and is kept: only a draft can be deleted.</source>
        <translation>Tilbud %1 er %2 og bevares: kun en kladde kan slettes.</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>sendt</translation>
    </message>
    <message>
        <source>Quote %1 was declined; it is not sent again.</source>
        <translation>Tilbud %1 blev afvist; det sendes ikke igen.</translation>
    </message>
    <message>
        <source>Quote %1 was accepted on %2; an accepted quote is not declined.</source>
        <translation>Tilbud %1 blev accepteret den %2; et accepteret tilbud afvises ikke.</translation>
    </message>
    <message>
        <source>Quote %1 was declined already on %2.</source>
        <translation>Tilbud %1 blev allerede afvist den %2.</translation>
    </message>
    <message>
        <source>Quote %1 was declined, so no invoice is made from it.</source>
        <translation>Tilbud %1 blev afvist, så der laves ingen faktura af det.</translation>
    </message>
    <message>
        <source>Quote %1 is invoiced in full already (invoice %2). No invoice was made.</source>
        <translation>Tilbud %1 er allerede faktureret fuldt ud (faktura %2). Der blev ikke lavet nogen faktura.</translation>
    </message>
    <message>
        <source>Line %1 of quote %2 is invoiced already (invoice %3). No invoice was made.</source>
        <translation>Linje %1 i tilbud %2 er allerede faktureret (faktura %3). Der blev ikke lavet nogen faktura.</translation>
    </message>
    <message>
        <source>No line of quote %1 is chosen, so the invoice would bill nothing. Choose the lines to invoice.</source>
        <translation>Ingen linje i tilbud %1 er valgt, så fakturaen ville ikke fakturere noget. Vælg de linjer, der skal faktureres.</translation>
    </message>
    <message>
        <source>There is no company record. Enter the company's settings first.</source>
        <translation>Der er ingen virksomhedspost. Indtast først virksomhedens indstillinger.</translation>
    </message>
    <message>
        <source>The customer is no longer in the file.</source>
        <translation>Kunden findes ikke længere i filen.</translation>
    </message>
    <message>
        <source>There is no company record, so the quote cannot be numbered: the quote numbers are kept with the company's settings. Enter them first.</source>
        <translation>Der er ingen virksomhedspost, så tilbuddet kan ikke nummereres: tilbudsnumrene gemmes med virksomhedens indstillinger. Indtast dem først.</translation>
    </message>
    <message>
        <source>draft</source>
        <translation>kladde</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>accepteret</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>afvist</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>udløbet</translation>
    </message>
    <message>
        <source>Quote %1 was accepted already on %2.</source>
        <translation>Tilbud %1 blev allerede accepteret den %2.</translation>
    </message>
    <message>
        <source>Quote %1 was declined on %2; make a new quote instead.</source>
        <translation>Tilbud %1 blev afvist den %2; lav i stedet et nyt tilbud.</translation>
    </message>
    <message>
        <source>Quote %1 was valid until %2. Accept it all the same?</source>
        <translation>Tilbud %1 var gyldigt til %2. Acceptér det alligevel?</translation>
    </message>
    <message>
        <source>Quote %1 has no lines, so it is not sent. Type its lines first.</source>
        <translation>Tilbud %1 har ingen linjer og sendes derfor ikke. Skriv først dets linjer.</translation>
    </message>
    <message>
        <source>Quote %1 has no lines, so it cannot be accepted. Type its lines first.</source>
        <translation>Tilbud %1 har ingen linjer og kan derfor ikke accepteres. Skriv først dets linjer.</translation>
    </message>
    <message>
        <source>Quote %1 has no lines, so no invoice is made of it. Type its lines first.</source>
        <translation>Tilbud %1 har ingen linjer, så der laves ingen faktura af det. Skriv først dets linjer.</translation>
    </message>
    <message>
        <source>Quote %1 has no customer, so it is not sent. Choose its customer first.</source>
        <translation>Tilbud %1 har ingen kunde og sendes derfor ikke. Vælg først dets kunde.</translation>
    </message>
    <message>
        <source>Quote %1 has no customer, so it cannot be accepted. Choose its customer first.</source>
        <translation>Tilbud %1 har ingen kunde og kan derfor ikke accepteres. Vælg først dets kunde.</translation>
    </message>
    <message>
        <source>Quote %1 has no customer, so no invoice is made of it. Choose its customer first.</source>
        <translation>Tilbud %1 har ingen kunde, så der laves ingen faktura af det. Vælg først dets kunde.</translation>
    </message>
</context>
<context>
    <name>RecurringInvoicing</name>
    <message>
        <source>No invoice was made: %1</source>
        <translation>Der blev ikke lavet nogen faktura: %1</translation>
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
        <translation>De tilbagevendende planer kunne ikke lave deres fakturaer: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n invoice(s) made from recurring plans: %1.</source>
        <translation>
            <numerusform>%n faktura lavet fra tilbagevendende planer: %1.</numerusform>
            <numerusform>%n fakturaer lavet fra tilbagevendende planer: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them issued, to be sent with Send... in the invoice window.</source>
        <translation>
            <numerusform>%n af dem udstedt, sendes med Send... i fakturavinduet.</numerusform>
            <numerusform>%n af dem udstedt, sendes med Send... i fakturavinduet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s) could not make their invoices.</source>
        <translation>
            <numerusform>%n plan kunne ikke lave sine fakturaer.</numerusform>
            <numerusform>%n planer kunne ikke lave deres fakturaer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recurring Plans</source>
        <translation>Tilbagevendende planer</translation>
    </message>
    <message>
        <source>These recurring plans made no invoice; they stay due and are tried again tomorrow:

%1</source>
        <translation>Disse tilbagevendende planer lavede ingen faktura; de forbliver forfaldne og forsøges igen i morgen:

%1</translation>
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
    <message>
        <source>&amp;Send by Mail...</source>
        <translation>&amp;Send med e-mail...</translation>
    </message>
    <message>
        <source>Write the reminder and send its PDF by mail to the customer</source>
        <translation>Skriv rykkeren og send dens PDF med e-mail til kunden</translation>
    </message>
</context>
<context>
    <name>ReminderLetter</name>
    <message>
        <source>Reminder</source>
        <translation>Rykker</translation>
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
    <message>
        <source>New Invoice</source>
        <translation>Ny faktura</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Invoice Lines</source>
        <translation>Fakturalinjer</translation>
    </message>
    <message>
        <source>Lines from Hours</source>
        <translation>Linjer fra timer</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Udskrivning</translation>
    </message>
    <message>
        <source>E-Invoice</source>
        <translation>E-faktura</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Udsted</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>Kreditnota</translation>
    </message>
    <message>
        <source>The %1 box holds '%2', which is no whole number.</source>
        <translation>Feltet %1 indeholder »%2«, som ikke er et heltal.</translation>
    </message>
    <message>
        <source>The Invoice Date box holds '%1', which is no date. Type the date as dd.mm.yyyy.</source>
        <translation>Feltet Fakturadato indeholder »%1«, som ikke er en dato. Skriv datoen som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>The invoice is no longer in the file.</source>
        <translation>Fakturaen findes ikke længere i filen.</translation>
    </message>
    <message>
        <source>No e-invoice was written: %1</source>
        <translation>Der blev ikke skrevet nogen e-faktura: %1</translation>
    </message>
    <message>
        <source>The PDF copy carries no e-invoice, as none was written: %1</source>
        <translation>PDF-kopien indeholder ingen e-faktura, da ingen blev skrevet: %1</translation>
    </message>
    <message>
        <source>The e-invoice lies beside the invoice at %1.</source>
        <translation>E-fakturaen ligger ved siden af fakturaen i %1.</translation>
    </message>
    <message>
        <source>The PDF copy carries the e-invoice as %1 (the XML lies beside it as well).</source>
        <translation>PDF-kopien indeholder e-fakturaen som %1 (XML-filen ligger også ved siden af).</translation>
    </message>
    <message>
        <source>%1 The e-invoice lies beside it at %2.</source>
        <translation>%1 E-fakturaen ligger ved siden af i %2.</translation>
    </message>
    <message>
        <source>Invoice No.</source>
        <translation>Fakturanr.</translation>
    </message>
    <message>
        <source>Invoice No.: %1</source>
        <translation>Fakturanr.: %1</translation>
    </message>
    <message>
        <source>Delivery Address</source>
        <translation>Leveringsadresse</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>&amp;E-Invoice...</source>
        <translation>&amp;E-faktura...</translation>
    </message>
    <message>
        <source>Write the invoice as an electronic invoice (EN 16931 CII XML)</source>
        <translation>Skriv fakturaen som elektronisk faktura (EN 16931 CII XML)</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Invoice No:</source>
        <translation>Fakturanr.:</translation>
    </message>
    <message>
        <source>Save data to disk</source>
        <translation>Gem data</translation>
    </message>
    <message>
        <source>Delete shown Invoice</source>
        <translation>Slet den viste faktura</translation>
    </message>
    <message>
        <source>&amp;Issue</source>
        <translation>U&amp;dsted</translation>
    </message>
    <message>
        <source>Issue the draft: its boxes and lines are then locked, and a change is made by a credit note</source>
        <translation>Udsted kladden: dens felter og linjer låses derefter, og en ændring sker med en kreditnota</translation>
    </message>
    <message>
        <source>&amp;Credit Note...</source>
        <translation>&amp;Kreditnota...</translation>
    </message>
    <message>
        <source>Credit the issued invoice, whole or in part, by a credit note of its own number</source>
        <translation>Krediter den udstedte faktura helt eller delvist med en kreditnota med eget nummer</translation>
    </message>
    <message>
        <source>Invoice Date:</source>
        <translation>Fakturadato:</translation>
    </message>
    <message>
        <source>Service Period:</source>
        <translation>Leveringsperiode:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>til</translation>
    </message>
    <message>
        <source>The delivery date, or the first and last day of the service period</source>
        <translation>Leveringsdatoen eller leveringsperiodens første og sidste dag</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>Payment Terms:</source>
        <translation>Betalingsbetingelse:</translation>
    </message>
    <message>
        <source>Payment Days:</source>
        <translation>Betalingsfrist:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Postnr.:</translation>
    </message>
    <message>
        <source>Town:</source>
        <translation>By:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Hours...</source>
        <translation>Timer...</translation>
    </message>
    <message>
        <source>Add lines for the hours registered on a project</source>
        <translation>Tilføj linjer for de timer, der er registreret på et projekt</translation>
    </message>
    <message>
        <source>The invoice register is closed.</source>
        <translation>Fakturaregistret er lukket.</translation>
    </message>
    <message>
        <source>Line No.</source>
        <translation>Linjenr.</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>Varenr.</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Item Price</source>
        <translation>Enhedspris</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>%1, reminder %2 of %3</source>
        <translation>%1, rykker %2 af %3</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Stadie: %1</translation>
    </message>
    <message>
        <source>No customer is chosen. Choose the invoice's customer from the list.</source>
        <translation>Der er ikke valgt nogen kunde. Vælg fakturaens kunde på listen.</translation>
    </message>
    <message>
        <source>The customer '%1' is not in the customer list. Choose the invoice's customer from the list; new customers are added in the customer register.</source>
        <translation>Kunden »%1« er ikke på kundelisten. Vælg fakturaens kunde på listen; nye kunder oprettes i kunderegistret.</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Fakturanr.</translation>
    </message>
    <message>
        <source>No invoice is shown, so there is nothing to save.</source>
        <translation>Der vises ingen faktura, så der er intet at gemme.</translation>
    </message>
    <message>
        <source>Invoice %1 was saved.</source>
        <translation>Faktura %1 er gemt.</translation>
    </message>
    <message>
        <source>The new invoice has no customer yet. Choose its customer from the list first.</source>
        <translation>Den nye faktura har endnu ingen kunde. Vælg først dens kunde på listen.</translation>
    </message>
    <message>
        <source>The Service Period box of the first day holds '%1', which is no date. Type it as dd.mm.yyyy, or leave it empty.</source>
        <translation>Feltet Leveringsperiode for den første dag indeholder »%1«, som ikke er en dato. Skriv den som dd.mm.åååå, eller lad feltet stå tomt.</translation>
    </message>
    <message>
        <source>The Service Period box of the last day holds '%1', which is no date. Type it as dd.mm.yyyy, or leave it empty.</source>
        <translation>Feltet Leveringsperiode for den sidste dag indeholder »%1«, som ikke er en dato. Skriv den som dd.mm.åååå, eller lad feltet stå tomt.</translation>
    </message>
    <message>
        <source>The Payment Days box holds '%1', which is no whole number of days (-32768 to 32767).</source>
        <translation>Feltet Betalingsfrist indeholder »%1«, som ikke er et helt antal dage (-32768 til 32767).</translation>
    </message>
    <message>
        <source>The new invoice is not saved yet: choose its customer first, then add the hours.</source>
        <translation>Den nye faktura er endnu ikke gemt: vælg først dens kunde, og tilføj derefter timerne.</translation>
    </message>
    <message>
        <source>The first date '%1' is no date. Type it as dd.mm.yyyy.</source>
        <translation>Den første dato »%1« er ikke en dato. Skriv den som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>The last date '%1' is no date. Type it as dd.mm.yyyy.</source>
        <translation>Den sidste dato »%1« er ikke en dato. Skriv den som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>The period from %1 to %2 is empty: the last date lies before the first. No lines were added.</source>
        <translation>Perioden fra %1 til %2 er tom: den sidste dato ligger før den første. Der blev ikke tilføjet nogen linjer.</translation>
    </message>
    <message>
        <source>The hourly rate '%1' is not a number. No lines were added.</source>
        <translation>Timeprisen »%1« er ikke et tal. Der blev ikke tilføjet nogen linjer.</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 linje</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 linjer</translation>
    </message>
    <message>
        <source>1 hour row</source>
        <translation>1 timerække</translation>
    </message>
    <message>
        <source>%1 hour rows</source>
        <translation>%1 timerækker</translation>
    </message>
    <message>
        <source>%1 for %2 were added.</source>
        <translation>Tilføjet: %1 for %2.</translation>
    </message>
    <message>
        <source>%1 1 hour row of the period was left out: they are billed already (invoice %2).</source>
        <translation>%1 1 timerække i perioden blev udeladt: den er allerede faktureret (faktura %2).</translation>
    </message>
    <message>
        <source>%1 %2 hour rows of the period were left out: they are billed already (invoice %3).</source>
        <translation>%1 %2 timerækker i perioden blev udeladt: de er allerede faktureret (faktura %3).</translation>
    </message>
    <message>
        <source>No invoice is shown, so nothing was written. Choose an invoice in the list, or make a new one.</source>
        <translation>Der vises ingen faktura, så intet blev skrevet. Vælg en faktura på listen, eller opret en ny.</translation>
    </message>
    <message>
        <source>%1 was printed before; this print is kept beside it as %2.</source>
        <translation>%1 er udskrevet før; denne udskrift gemmes ved siden af som %2.</translation>
    </message>
    <message>
        <source>the invoice template ProgramInvoiceWithGiro.ott in %1 is missing or damaged.</source>
        <translation>fakturaskabelonen ProgramInvoiceWithGiro.ott i %1 mangler eller er beskadiget.</translation>
    </message>
    <message>
        <source>No invoice was written: %1</source>
        <translation>Der blev ikke skrevet nogen faktura: %1</translation>
    </message>
    <message>
        <source>invoice</source>
        <translation>faktura</translation>
    </message>
    <message>
        <source>The e-invoice was written to %1; the PDF copy will carry it.</source>
        <translation>E-fakturaen blev skrevet til %1; PDF-kopien kommer til at indeholde den.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Mappen %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>No e-invoice was written. Mend these first:

%1</source>
        <translation>Der blev ikke skrevet nogen e-faktura. Ret først dette:

%1</translation>
    </message>
    <message>
        <source>The e-invoice was written to %1.</source>
        <translation>E-fakturaen blev skrevet til %1.</translation>
    </message>
    <message>
        <source>The e-invoice was written to
%1

It is %2 and passes the checks this program makes for it. %3</source>
        <translation>E-fakturaen blev skrevet til
%1

Den er i formatet %2 og består de kontroller, dette program foretager. %3</translation>
    </message>
    <message>
        <source>The customer takes this file alone: send it as it is, or hand it to a Peppol access point.</source>
        <translation>Kunden modtager denne fil alene: send den, som den er, eller aflevér den til et Peppol-adgangspunkt.</translation>
    </message>
    <message>
        <source>This file stands alone; each print of the invoice embeds its e-invoice in the PDF copy as well.</source>
        <translation>Denne fil står alene; hver udskrift af fakturaen indlejrer også dens e-faktura i PDF-kopien.</translation>
    </message>
    <message>
        <source>Invoice List</source>
        <translation>Fakturaliste</translation>
    </message>
    <message>
        <source>The Fee box holds '%1', which is no amount of money. Type the fee, or leave the box empty for none.</source>
        <translation>Feltet Gebyr indeholder »%1«, som ikke er et beløb. Skriv gebyret, eller lad feltet stå tomt for intet gebyr.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rykker</translation>
    </message>
    <message>
        <source>No reminder was written: the template Reminder.ott in %1 is missing or damaged. Nothing was recorded.</source>
        <translation>Der blev ikke skrevet nogen rykker: skabelonen Reminder.ott i %1 mangler eller er beskadiget. Intet blev registreret.</translation>
    </message>
    <message>
        <source>No reminder was written: %1 Nothing was recorded.</source>
        <translation>Der blev ikke skrevet nogen rykker: %1 Intet blev registreret.</translation>
    </message>
    <message>
        <source>reminder</source>
        <translation>rykker</translation>
    </message>
    <message>
        <source>Reminder %1 for invoice No. %2 was written and recorded.</source>
        <translation>Rykker %1 for faktura nr. %2 er skrevet og registreret.</translation>
    </message>
    <message>
        <source>Invoice No. %1 is a draft: a draft is changed or deleted, not credited.</source>
        <translation>Faktura nr. %1 er en kladde: en kladde rettes eller slettes, den krediteres ikke.</translation>
    </message>
    <message>
        <source>Credit note No. %1 for invoice No. %2 was made and printed.</source>
        <translation>Kreditnota nr. %1 for faktura nr. %2 er oprettet og udskrevet.</translation>
    </message>
    <message>
        <source>Invoice No. %1 is issued: its boxes and lines are locked; a change is made by a credit note.</source>
        <translation>Faktura nr. %1 er udstedt: dens felter og linjer er låst; en ændring sker med en kreditnota.</translation>
    </message>
    <message>
        <source>The customer '%1' is not in the customer list, so no invoice was started.</source>
        <translation>Kunden »%1« er ikke på kundelisten, så der blev ikke påbegyndt nogen faktura.</translation>
    </message>
    <message>
        <source>Invoice %1 for %2 was started with the unbilled hours: lines %3, hour rows %4.</source>
        <translation>Faktura %1 til %2 er påbegyndt med de ufakturerede timer: linjer %3, timerækker %4.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Pa&amp;yment...</source>
        <translation>&amp;Betaling...</translation>
    </message>
    <message>
        <source>Record a payment received on the invoice, and see what is paid and what is open</source>
        <translation>Registrer en modtaget betaling på fakturaen, og se hvad der er betalt, og hvad der står åbent</translation>
    </message>
    <message>
        <source>&amp;Bank Statement...</source>
        <translation>&amp;Kontoudtog...</translation>
    </message>
    <message>
        <source>Read the bank's statement (camt.053) and record the payments it holds</source>
        <translation>Læs bankens kontoudtog (camt.053), og registrer betalingerne i det</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>Sen&amp;d...</translation>
    </message>
    <message>
        <source>Send the invoice with its PDF to the customer by mail</source>
        <translation>Send fakturaen med dens PDF til kunden pr. e-mail</translation>
    </message>
    <message>
        <source>The new invoice is not saved yet: a payment is recorded on an issued invoice.</source>
        <translation>Den nye faktura er endnu ikke gemt: en betaling registreres på en udstedt faktura.</translation>
    </message>
    <message>
        <source>No. %1 is a credit note, which takes no payment.</source>
        <translation>Nr. %1 er en kreditnota, som ikke modtager betaling.</translation>
    </message>
    <message>
        <source>Invoice %1 is a draft: a payment is recorded on an issued invoice. Issue it first (Print or Issue).</source>
        <translation>Faktura %1 er en kladde: en betaling registreres på en udstedt faktura. Udsted den først (Udskriv eller Udsted).</translation>
    </message>
    <message>
        <source>A payment of %1 %2 on invoice %3 was recorded. %4.</source>
        <translation>En betaling på %1 %2 på faktura %3 er registreret. %4.</translation>
    </message>
    <message>
        <source>Send Invoice</source>
        <translation>Send faktura</translation>
    </message>
    <message>
        <source>The new invoice is not saved yet: choose its customer first.</source>
        <translation>Den nye faktura er endnu ikke gemt: vælg først dens kunde.</translation>
    </message>
    <message>
        <source>The invoice was printed, but no PDF copy of it could be made, so it was not sent (the reason is in the status line). Send it once a copy can be made.</source>
        <translation>Fakturaen blev udskrevet, men der kunne ikke laves en PDF-kopi, så den blev ikke sendt (årsagen står i statuslinjen). Send den, når en kopi kan laves.</translation>
    </message>
    <message>
        <source>Invoice %1 is being made into a PDF; the mail window opens when it is ready.</source>
        <translation>Faktura %1 laves til PDF; e-mailvinduet åbnes, når den er klar.</translation>
    </message>
    <message>
        <source>The customer %1 has no mail address: type it in the To box.</source>
        <translation>Kunden %1 har ingen e-mailadresse: skriv den i feltet Til.</translation>
    </message>
    <message>
        <source>The invoice was sent, but it could not be marked as sent: %1</source>
        <translation>Fakturaen blev sendt, men kunne ikke markeres som sendt: %1</translation>
    </message>
    <message>
        <source>Invoice %1 was sent and is marked sent on %2.</source>
        <translation>Faktura %1 er sendt og markeret som sendt den %2.</translation>
    </message>
    <message>
        <source>Bank Statement</source>
        <translation>Kontoudtog</translation>
    </message>
    <message>
        <source>Bank statements, camt.053 (*.xml *.XML);;All files (*)</source>
        <translation>Kontoudtog, camt.053 (*.xml *.XML);;Alle filer (*)</translation>
    </message>
    <message>
        <source>The reminder was written and recorded, but no PDF copy of it could be made, so it was not sent (the reason is in the status line).</source>
        <translation>Rykkeren blev skrevet og registreret, men der kunne ikke laves en PDF-kopi af den, så den blev ikke sendt (grunden står i statuslinjen).</translation>
    </message>
    <message>
        <source>Reminder %1 for invoice No. %2 was written and recorded; the mail window opens when its PDF is ready.</source>
        <translation>Rykker %1 for faktura nr. %2 blev skrevet og registreret; e-mailvinduet åbner, når dens PDF er klar.</translation>
    </message>
    <message>
        <source>Invoice %1 was not sent: its customer takes the e-invoice as %2, and no e-invoice could be written for it (the status line said why). Choose E-Invoice... to see what to mend, then send it again.</source>
        <translation>Faktura %1 blev ikke sendt: kunden modtager e-fakturaen som %2, og der kunne ikke skrives nogen e-faktura for den (statuslinjen sagde hvorfor). Vælg E-faktura... for at se, hvad der skal rettes, og send den så igen.</translation>
    </message>
    <message>
        <source>Reminder %1 for invoice No. %2 is recorded, but was not sent by mail.</source>
        <translation>Rykker %1 for faktura nr. %2 er registreret, men blev ikke sendt med e-mail.</translation>
    </message>
    <message>
        <source>Reminder %1 for invoice No. %2 was sent by mail.</source>
        <translation>Rykker %1 for faktura nr. %2 blev sendt med e-mail.</translation>
    </message>
</context>
<context>
    <name>frmQuote</name>
    <message>
        <source>Quotes</source>
        <translation>Tilbud</translation>
    </message>
    <message>
        <source>Load Form</source>
        <translation>Indlæs formular</translation>
    </message>
    <message>
        <source>The quote</source>
        <translation>Tilbuddet</translation>
    </message>
    <message>
        <source>Save Quote</source>
        <translation>Gem tilbud</translation>
    </message>
    <message>
        <source>&amp;Quotes:</source>
        <translation>&amp;Tilbud:</translation>
    </message>
    <message>
        <source>The quote's number, given from the company's quote numbers when the quote is first saved</source>
        <translation>Tilbuddets nummer, givet fra virksomhedens tilbudsnumre, når tilbuddet gemmes første gang</translation>
    </message>
    <message>
        <source>Quote No.:</source>
        <translation>Tilbudsnr.:</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>K&amp;unde:</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>S&amp;prog:</translation>
    </message>
    <message>
        <source>Quote &amp;Date:</source>
        <translation>Tilbuds&amp;dato:</translation>
    </message>
    <message>
        <source>&amp;Valid Until:</source>
        <translation>&amp;Gyldigt til:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Address &amp;2:</source>
        <translation>Adresse &amp;2:</translation>
    </message>
    <message>
        <source>&amp;Zip Code:</source>
        <translation>Post&amp;nr.:</translation>
    </message>
    <message>
        <source>&amp;Town:</source>
        <translation>&amp;By:</translation>
    </message>
    <message>
        <source>Countr&amp;y:</source>
        <translation>L&amp;and:</translation>
    </message>
    <message>
        <source>&amp;With VAT</source>
        <translation>&amp;Med moms</translation>
    </message>
    <message>
        <source>The customer's own order number, given with the acceptance; the invoices name it, else the quote's number, as their order reference</source>
        <translation>Kundens eget ordrenummer, givet med accepten; fakturaerne angiver det, ellers tilbuddets nummer, som ordrereference</translation>
    </message>
    <message>
        <source>Customer's &amp;Order No.:</source>
        <translation>Kundens &amp;ordrenr.:</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <translation>dd.mm.åååå</translation>
    </message>
    <message>
        <source>L&amp;ines:</source>
        <translation>L&amp;injer:</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Enhedspris</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløb</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Starts a new quote (Ctrl+N)</source>
        <translation>Starter et nyt tilbud (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Writes the quote (Ctrl+S)</source>
        <translation>Skriver tilbuddet (Ctrl+S)</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>S&amp;let</translation>
    </message>
    <message>
        <source>Deletes the draft quote</source>
        <translation>Sletter tilbudskladden</translation>
    </message>
    <message>
        <source>&amp;Remove Line</source>
        <translation>Fje&amp;rn linje</translation>
    </message>
    <message>
        <source>Removes the chosen lines from the draft</source>
        <translation>Fjerner de valgte linjer fra kladden</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>Writes the quote with a PDF copy (Ctrl+P)</source>
        <translation>Skriver tilbuddet med en PDF-kopi (Ctrl+P)</translation>
    </message>
    <message>
        <source>S&amp;end...</source>
        <translation>S&amp;end...</translation>
    </message>
    <message>
        <source>Mails the quote's PDF to the customer and marks it sent</source>
        <translation>Mailer tilbuddets PDF til kunden og markerer det som sendt</translation>
    </message>
    <message>
        <source>Ac&amp;cept</source>
        <translation>Ac&amp;ceptér</translation>
    </message>
    <message>
        <source>Records that the customer accepted the quote</source>
        <translation>Registrerer, at kunden har accepteret tilbuddet</translation>
    </message>
    <message>
        <source>Decli&amp;ne</source>
        <translation>Af&amp;vis</translation>
    </message>
    <message>
        <source>Records that the customer declined the quote</source>
        <translation>Registrerer, at kunden har afvist tilbuddet</translation>
    </message>
    <message>
        <source>&amp;Invoice from Quote...</source>
        <translation>&amp;Faktura fra tilbud...</translation>
    </message>
    <message>
        <source>Makes a draft invoice of the quote's lines, all or chosen</source>
        <translation>Laver en fakturakladde af alle eller valgte linjer i tilbuddet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Closes the window (Ctrl+W)</source>
        <translation>Lukker vinduet (Ctrl+W)</translation>
    </message>
    <message>
        <source>%1  %2  (%3)</source>
        <translation>%1  %2  (%3)</translation>
    </message>
    <message>
        <source>New quote: it is numbered when it is saved.</source>
        <translation>Nyt tilbud: det nummereres, når det gemmes.</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>sent on %1</source>
        <translation>sendt den %1</translation>
    </message>
    <message>
        <source>invoiced in full by %1</source>
        <translation>faktureret fuldt ud med %1</translation>
    </message>
    <message>
        <source>invoiced in part by %1</source>
        <translation>delvist faktureret med %1</translation>
    </message>
    <message>
        <source>Sum %1, VAT %2, total %3 %4</source>
        <translation>Sum %1, moms %2, total %3 %4</translation>
    </message>
    <message>
        <source>Total %1 %2</source>
        <translation>Total %1 %2</translation>
    </message>
    <message>
        <source>%1 '%2' is no date: type it as dd.mm.yyyy.</source>
        <translation>%1 '%2' er ikke en dato: skriv den som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>Quote Date:</source>
        <translation>Tilbudsdato:</translation>
    </message>
    <message>
        <source>Valid Until:</source>
        <translation>Gyldigt til:</translation>
    </message>
    <message>
        <source>Quote %1 was saved.</source>
        <translation>Tilbud %1 blev gemt.</translation>
    </message>
    <message>
        <source>New Quote</source>
        <translation>Nyt tilbud</translation>
    </message>
    <message>
        <source>A new quote: choose its customer and type its lines.</source>
        <translation>Et nyt tilbud: vælg kunden og skriv linjerne.</translation>
    </message>
    <message>
        <source>Customer: choose the customer the quote is for.</source>
        <translation>Kunde: vælg den kunde, tilbuddet er til.</translation>
    </message>
    <message>
        <source>Quote %1 is %2 and stays as it was sent.</source>
        <translation>Tilbud %1 er %2 og forbliver, som det blev sendt.</translation>
    </message>
    <message>
        <source>Quote %1 is saved; nothing had changed.</source>
        <translation>Tilbud %1 er gemt; intet var ændret.</translation>
    </message>
    <message>
        <source>The new quote was given up; nothing was written.</source>
        <translation>Det nye tilbud blev opgivet; intet blev skrevet.</translation>
    </message>
    <message>
        <source>Delete Quote</source>
        <translation>Slet tilbud</translation>
    </message>
    <message>
        <source>Delete quote %1 for %2?</source>
        <translation>Slet tilbud %1 til %2?</translation>
    </message>
    <message>
        <source>Quote %1 was deleted.</source>
        <translation>Tilbud %1 blev slettet.</translation>
    </message>
    <message>
        <source>Choose the line to remove first.</source>
        <translation>Vælg først den linje, der skal fjernes.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) removed; Save writes the quote.</source>
        <translation>
            <numerusform>%n linje fjernet; Gem skriver tilbuddet.</numerusform>
            <numerusform>%n linjer fjernet; Gem skriver tilbuddet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Quote</source>
        <translation>Udskriv tilbud</translation>
    </message>
    <message>
        <source>Quote %1 has no lines, so there is nothing to print. Type its lines first.</source>
        <translation>Tilbud %1 har ingen linjer, så der er intet at udskrive. Skriv først dets linjer.</translation>
    </message>
    <message>
        <source>No quote was written: the template Quote.ott in %1 is missing or damaged.</source>
        <translation>Der blev ikke skrevet noget tilbud: skabelonen Quote.ott i %1 mangler eller er beskadiget.</translation>
    </message>
    <message>
        <source>No quote was written: %1</source>
        <translation>Der blev ikke skrevet noget tilbud: %1</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>tilbud</translation>
    </message>
    <message>
        <source>Send Quote</source>
        <translation>Send tilbud</translation>
    </message>
    <message>
        <source>The quote was written, but no PDF copy of it could be made, so it was not sent (the reason is in the status line).</source>
        <translation>Tilbuddet blev skrevet, men der kunne ikke laves en PDF-kopi, så det blev ikke sendt (årsagen står i statuslinjen).</translation>
    </message>
    <message>
        <source>Quote %1 is being made into a PDF; the mail window opens when it is ready.</source>
        <translation>Tilbud %1 laves til en PDF; mailvinduet åbner, når den er klar.</translation>
    </message>
    <message>
        <source>The customer %1 has no mail address: type it in the To box.</source>
        <translation>Kunden %1 har ingen mailadresse: skriv den i feltet Til.</translation>
    </message>
    <message>
        <source>The quote was sent, but it could not be marked as sent: %1</source>
        <translation>Tilbuddet blev sendt, men kunne ikke markeres som sendt: %1</translation>
    </message>
    <message>
        <source>Quote %1 was sent and is marked sent on %2.</source>
        <translation>Tilbud %1 blev sendt og er markeret som sendt den %2.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Intet blev registreret.</translation>
    </message>
    <message>
        <source>Accept Quote</source>
        <translation>Acceptér tilbud</translation>
    </message>
    <message>
        <source>Quote %1 is accepted; Invoice from Quote... bills its lines.</source>
        <translation>Tilbud %1 er accepteret; Faktura fra tilbud... fakturerer dets linjer.</translation>
    </message>
    <message>
        <source>Decline Quote</source>
        <translation>Afvis tilbud</translation>
    </message>
    <message>
        <source>Record that %1 declined quote %2?</source>
        <translation>Registrér, at %1 har afvist tilbud %2?</translation>
    </message>
    <message>
        <source>Quote %1 is declined.</source>
        <translation>Tilbud %1 er afvist.</translation>
    </message>
    <message>
        <source>Invoice from Quote</source>
        <translation>Faktura fra tilbud</translation>
    </message>
    <message>
        <source>No invoice was made.</source>
        <translation>Der blev ikke lavet nogen faktura.</translation>
    </message>
    <message>
        <source>No line was chosen, so no invoice was made. Tick the lines to invoice.</source>
        <translation>Ingen linje blev valgt, så der blev ikke lavet nogen faktura. Sæt flueben ved de linjer, der skal faktureres.</translation>
    </message>
    <message>
        <source>Invoice %1 was made from quote %2 as a draft; it is in the invoice window.</source>
        <translation>Faktura %1 blev lavet som kladde fra tilbud %2; den står i fakturavinduet.</translation>
    </message>
</context>
<context>
    <name>frmRecurringPlans</name>
    <message>
        <source>Recurring Plans</source>
        <translation>Tilbagevendende planer</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Kvartalsvis</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <translation>dd.mm.åååå</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>After a number of invoices</source>
        <translation>Efter et antal fakturaer</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>På en dato</translation>
    </message>
    <message>
        <source>&amp;Issue each invoice when it is made</source>
        <translation>&amp;Udsted hver faktura, når den laves</translation>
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
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>&amp;First date:</source>
        <translation>&amp;Første dato:</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>&amp;Slutter:</translation>
    </message>
    <message>
        <source>In&amp;voices:</source>
        <translation>Fa&amp;kturaer:</translation>
    </message>
    <message>
        <source>End &amp;date:</source>
        <translation>Slut&amp;dato:</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Vare</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Enhedspris</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>&amp;Tilføj linje</translation>
    </message>
    <message>
        <source>Delete &amp;Line</source>
        <translation>Slet &amp;linje</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <source>Li&amp;nes of every invoice:</source>
        <translation>Linjer på &amp;hver faktura:</translation>
    </message>
    <message>
        <source>Made on</source>
        <translation>Lavet den</translation>
    </message>
    <message>
        <source>Invoice No.</source>
        <translation>Fakturanr.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Invoices made by the plan</source>
        <translation>Fakturaer lavet af planen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Sl&amp;et</translation>
    </message>
    <message>
        <source>&amp;Make Due Invoices</source>
        <translation>&amp;Lav forfaldne fakturaer</translation>
    </message>
    <message>
        <source>Makes the invoices of every plan whose next date has come, as the program does on start and once a day</source>
        <translation>Laver fakturaerne for hver plan, hvis næste dato er kommet, som programmet gør ved start og en gang om dagen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>P&amp;lans:</source>
        <translation>P&amp;laner:</translation>
    </message>
    <message>
        <source>%1 – %2, next %3</source>
        <translation>%1 – %2, næste %3</translation>
    </message>
    <message>
        <source>%1 – %2, ended</source>
        <translation>%1 – %2, afsluttet</translation>
    </message>
    <message>
        <source>Invoices made: %1. The next bills the period from %2 to %3.</source>
        <translation>Lavede fakturaer: %1. Den næste fakturerer perioden fra %2 til %3.</translation>
    </message>
    <message>
        <source>Invoices made: %1. The plan has ended.</source>
        <translation>Lavede fakturaer: %1. Planen er afsluttet.</translation>
    </message>
    <message>
        <source>A new plan: it makes its first invoice on its first date.</source>
        <translation>En ny plan: den laver sin første faktura på sin første dato.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 til %2</translation>
    </message>
    <message>
        <source>The customer '%1' is not in the customer register. Choose the plan's customer from the list in the Customer box.</source>
        <translation>Kunden '%1' er ikke i kunderegistret. Vælg planens kunde på listen i feltet Kunde.</translation>
    </message>
    <message>
        <source>The %1 box holds '%2', which is no date of the calendar. Type it as dd.mm.yyyy.</source>
        <translation>Feltet %1 indeholder '%2', som ikke er en dato i kalenderen. Skriv den som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Første dato</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Slutdato</translation>
    </message>
    <message>
        <source>The Invoices box holds '%1', which is no whole number. Type how many invoices the plan makes.</source>
        <translation>Feltet Fakturaer indeholder '%1', som ikke er et helt tal. Skriv, hvor mange fakturaer planen laver.</translation>
    </message>
    <message>
        <source>Line %1 of the Lines grid holds '%2' as its price, which is no number.</source>
        <translation>Linje %1 i tabellen Linjer har '%2' som enhedspris, hvilket ikke er et tal.</translation>
    </message>
    <message>
        <source>Line %1 of the Lines grid holds '%2' as its quantity, which is no number.</source>
        <translation>Linje %1 i tabellen Linjer har '%2' som antal, hvilket ikke er et tal.</translation>
    </message>
    <message>
        <source>The plan for %1 was saved.</source>
        <translation>Planen for %1 blev gemt.</translation>
    </message>
    <message>
        <source>The new plan was not saved, so there was nothing to delete.</source>
        <translation>Den nye plan var ikke gemt, så der var intet at slette.</translation>
    </message>
    <message>
        <source>Delete the plan for %1? The invoices it made stay as they are.</source>
        <translation>Slet planen for %1? De fakturaer, den har lavet, forbliver som de er.</translation>
    </message>
    <message>
        <source>The plan for %1 was deleted.</source>
        <translation>Planen for %1 blev slettet.</translation>
    </message>
    <message>
        <source>No plan has an invoice due today.</source>
        <translation>Ingen plan har en faktura, der forfalder i dag.</translation>
    </message>
    <message>
        <source>No line is chosen in the Lines grid.</source>
        <translation>Ingen linje er valgt i tabellen Linjer.</translation>
    </message>
    <message>
        <source>The plan shown has changes that are not saved. Save them?</source>
        <translation>Den viste plan har ændringer, der ikke er gemt. Gem dem?</translation>
    </message>
</context>
</TS>
