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
