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
        <source>Quote Date: type the quote&apos;s date as dd.mm.yyyy.</source>
        <translation>Tilbudsdato: skriv tilbuddets dato som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>Valid Until: type the last day the quote holds as dd.mm.yyyy.</source>
        <translation>Gyldig til: skriv den sidste dag, tilbuddet gælder, som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>Valid Until: %1 is before the quote&apos;s date %2; a quote holds from its date on.</source>
        <translation>Gyldig til: %1 er før tilbuddets dato %2; et tilbud gælder fra sin dato.</translation>
    </message>
    <message>
        <source>Line %1: the price &apos;%2&apos; is no number.</source>
        <translation>Linje %1: prisen &apos;%2&apos; er ikke et tal.</translation>
    </message>
    <message>
        <source>Line %1: the quantity &apos;%2&apos; is no number.</source>
        <translation>Linje %1: antallet &apos;%2&apos; er ikke et tal.</translation>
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
        <source>There is no company record. Enter the company&apos;s settings first.</source>
        <translation>Der er ingen virksomhedspost. Indtast først virksomhedens indstillinger.</translation>
    </message>
    <message>
        <source>The customer is no longer in the file.</source>
        <translation>Kunden findes ikke længere i filen.</translation>
    </message>
    <message>
        <source>There is no company record, so the quote cannot be numbered: the quote numbers are kept with the company&apos;s settings. Enter them first.</source>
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
</TS>
