<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Columns</name>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>DueDateText</source>
        <translation>Tekst om forfaldsdato</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betalingsbetingelse</translation>
    </message>
    <message>
        <source>PaymentDays</source>
        <translation>Betalingsfrist (dage)</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>InvoiceNo</source>
        <translation>Fakturanr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>InvoiceDate</source>
        <translation>Fakturadato</translation>
    </message>
    <message>
        <source>InvoiceDueDate</source>
        <translation>Forfaldsdato</translation>
    </message>
    <message>
        <source>SumThisInvoice</source>
        <translation>Sum denne faktura</translation>
    </message>
    <message>
        <source>SumTotalInvoice</source>
        <translation>Fakturaens total</translation>
    </message>
    <message>
        <source>MailSubject</source>
        <translation>Mailens emne</translation>
    </message>
    <message>
        <source>MailText</source>
        <translation>Mailens tekst</translation>
    </message>
    <message>
        <source>QuoteMailSubject</source>
        <translation>Tilbudsmailens emne</translation>
    </message>
    <message>
        <source>QuoteMailText</source>
        <translation>Tilbudsmailens tekst</translation>
    </message>
    <message>
        <source>CreditNote</source>
        <translation>Kreditnota</translation>
    </message>
    <message>
        <source>CreditNoteFor</source>
        <translation>Kreditnota for</translation>
    </message>
    <message>
        <source>CreditNoteSetAgainst</source>
        <translation>Kreditnota modregnet</translation>
    </message>
    <message>
        <source>ReminderHeading1</source>
        <translation>Rykker 1 overskrift</translation>
    </message>
    <message>
        <source>ReminderHeading2</source>
        <translation>Rykker 2 overskrift</translation>
    </message>
    <message>
        <source>ReminderHeading3</source>
        <translation>Rykker 3 overskrift</translation>
    </message>
    <message>
        <source>ReminderText1</source>
        <translation>Rykker 1 tekst</translation>
    </message>
    <message>
        <source>ReminderText2</source>
        <translation>Rykker 2 tekst</translation>
    </message>
    <message>
        <source>ReminderText3</source>
        <translation>Rykker 3 tekst</translation>
    </message>
    <message>
        <source>ReminderOpenAmount</source>
        <translation>Rykker åbent beløb</translation>
    </message>
    <message>
        <source>ReminderFee</source>
        <translation>Rykkergebyr</translation>
    </message>
    <message>
        <source>ReminderNoFee</source>
        <translation>Rykker uden gebyr</translation>
    </message>
    <message>
        <source>ReminderToPay</source>
        <translation>Rykker at betale</translation>
    </message>
    <message>
        <source>ReminderClosing</source>
        <translation>Rykker hilsen</translation>
    </message>
    <message>
        <source>ReminderMailSubject</source>
        <translation>Emne for rykkermail</translation>
    </message>
    <message>
        <source>ReminderMailText</source>
        <translation>Tekst for rykkermail</translation>
    </message>
</context>
<context>
    <name>CustomerStore</name>
    <message>
        <source>The customer '%1' was not deleted: %2 still refers to it. Delete those first, or keep the customer.</source>
        <translation>Kunden »%1« blev ikke slettet: %2 henviser stadig til den. Slet dem først, eller behold kunden.</translation>
    </message>
    <message>
        <source>The customer '%1' was not deleted: %2 still refer to it. Delete those first, or keep the customer.</source>
        <translation>Kunden »%1« blev ikke slettet: %2 henviser stadig til den. Slet dem først, eller behold kunden.</translation>
    </message>
</context>
<context>
    <name>ReferringRows</name>
    <message>
        <source>invoice</source>
        <translation>faktura</translation>
    </message>
    <message>
        <source>invoices</source>
        <translation>fakturaer</translation>
    </message>
    <message>
        <source>licence</source>
        <translation>licens</translation>
    </message>
    <message>
        <source>licences</source>
        <translation>licenser</translation>
    </message>
</context>
<context>
    <name>frmCountry</name>
    <message>
        <source>Countries</source>
        <translation>Lande</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>Landets navn:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Valuta:</translation>
    </message>
    <message>
        <source>Exchange Rate:</source>
        <translation>Valutakurs:</translation>
    </message>
    <message>
        <source>Country Short:</source>
        <translation>Landekode:</translation>
    </message>
    <message>
        <source>Telephone Prefix:</source>
        <translation>Telefonpræfiks:</translation>
    </message>
    <message>
        <source>The country's two-letter ISO 3166 code (DK, DE, NO), which electronic invoices give for an address</source>
        <translation>Landets ISO 3166-kode på to bogstaver (DK, DE, NO), som elektroniske fakturaer angiver for en adresse</translation>
    </message>
    <message>
        <source>ISO Code:</source>
        <translation>ISO-kode:</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Copy picture from clipboard</source>
        <translation>Indsæt billede fra udklipsholderen</translation>
    </message>
    <message>
        <source>Read picture from disk</source>
        <translation>Læs billede fra disken</translation>
    </message>
    <message>
        <source>Delete picture</source>
        <translation>Slet billede</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Country Allowance</source>
        <translation>Nyt land</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete this Country Allowance</source>
        <translation>Slet dette land</translation>
    </message>
    <message>
        <source>The flag stays as it was.</source>
        <translation>Flaget forbliver, som det var.</translation>
    </message>
    <message>
        <source>Load Picture from disk</source>
        <translation>Indlæs billede fra disken</translation>
    </message>
    <message>
        <source>New Record</source>
        <translation>Ny post</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Slet post</translation>
    </message>
    <message>
        <source>Do you really want to delete this Country ?</source>
        <translation>Vil du virkelig slette dette land?</translation>
    </message>
    <message>
        <source>Delete Country</source>
        <translation>Slet land</translation>
    </message>
    <message>
        <source>Country is deleted !!</source>
        <translation>Landet er slettet.</translation>
    </message>
</context>
<context>
    <name>frmCustomer</name>
    <message>
        <source>Customers</source>
        <translation>Kunder</translation>
    </message>
    <message>
        <source>The customer register is not open.</source>
        <translation>Kunderegistret er ikke åbent.</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>The customer has no name. Type the customer's name into the Name box; a customer is found by it in the list, on invoices and licences.</source>
        <translation>Kunden har intet navn. Skriv kundens navn i feltet Navn; en kunde findes på navnet i listen, på fakturaer og licenser.</translation>
    </message>
    <message>
        <source>Write a mail to the customer</source>
        <translation>Skriv en e-mail til kunden</translation>
    </message>
    <message>
        <source>Open the customer's web site</source>
        <translation>Åbn kundens websted</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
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
        <source>Phone Prefix:</source>
        <translation>Telefonpræfiks:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Betaling:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Fax Number:</source>
        <translation>Faxnummer:</translation>
    </message>
    <message>
        <source>E-mail Address:</source>
        <translation>E-mailadresse:</translation>
    </message>
    <message>
        <source>Internet URL:</source>
        <translation>Webadresse:</translation>
    </message>
    <message>
        <source>Customer Contact:</source>
        <translation>Kontaktperson:</translation>
    </message>
    <message>
        <source>On Mail List:</source>
        <translation>På mailliste:</translation>
    </message>
    <message>
        <source>Electronic Address:</source>
        <translation>Elektronisk adresse:</translation>
    </message>
    <message>
        <source>VAT Calculation:</source>
        <translation>Beregn moms:</translation>
    </message>
    <message>
        <source>E-Invoice:</source>
        <translation>E-faktura:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>The e-invoice the customer takes: EN 16931 inside the PDF, or XRechnung or Peppol BIS Billing as the XML file alone</source>
        <translation>Den e-faktura, kunden modtager: EN 16931 i PDF-filen, eller XRechnung eller Peppol BIS Billing alene som XML-fil</translation>
    </message>
    <message>
        <source>Where the customer receives e-invoices: its Peppol endpoint (e.g. its CVR number, GLN or VAT ID), or for XRechnung an e-mail address</source>
        <translation>Hvor kunden modtager e-fakturaer: dens Peppol-endpoint (f.eks. CVR-nummer, GLN eller momsnummer), eller for XRechnung en e-mailadresse</translation>
    </message>
    <message>
        <source>The scheme of the electronic address: 0184 a Danish CVR number, 0088 a GLN, 9930 a German VAT ID, EM an e-mail address (XRechnung only)</source>
        <translation>Den elektroniske adresses skema: 0184 et dansk CVR-nummer, 0088 et GLN, 9930 et tysk momsnummer, EM en e-mailadresse (kun XRechnung)</translation>
    </message>
    <message>
        <source>The reference the customer asks invoices to carry (e.g. a Leitweg-ID)</source>
        <translation>Den reference, kunden ønsker på fakturaerne (f.eks. et Leitweg-ID)</translation>
    </message>
    <message>
        <source>Buyer Reference:</source>
        <translation>Købers reference:</translation>
    </message>
    <message>
        <source>The customer's VAT identifier with its country's two letters, e.g. DE123456789</source>
        <translation>Kundens momsnummer med landets to bogstaver, f.eks. DE123456789</translation>
    </message>
    <message>
        <source>VAT ID:</source>
        <translation>Momsnummer:</translation>
    </message>
    <message>
        <source>Without VAT calculation: E (exempt), AE (reverse charge) or O (outside the scope of VAT)</source>
        <translation>Uden momsberegning: E (momsfri), AE (omvendt betalingspligt) eller O (uden for momsens anvendelsesområde)</translation>
    </message>
    <message>
        <source>VAT Category:</source>
        <translation>Momskategori:</translation>
    </message>
    <message>
        <source>Why an invoice without VAT carries none, as the invoice states it</source>
        <translation>Hvorfor en faktura uden moms ikke har moms, som det står på fakturaen</translation>
    </message>
    <message>
        <source>Exemption Text:</source>
        <translation>Momsfritagelse:</translation>
    </message>
    <message>
        <source>The new customer has no name. Type the customer's name into the Name box, or press Escape to give the new customer up.</source>
        <translation>Den nye kunde har intet navn. Skriv kundens navn i feltet Navn, eller tryk på Esc for at opgive den nye kunde.</translation>
    </message>
    <message>
        <source>New Record</source>
        <translation>Ny post</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Slet kunde</translation>
    </message>
    <message>
        <source>Delete the customer '%1'?</source>
        <translation>Slet kunden »%1«?</translation>
    </message>
    <message>
        <source>The customer '%1' was deleted.</source>
        <translation>Kunden »%1« er slettet.</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>The web address "%1" could not be opened.</source>
        <translation>Webadressen »%1« kunne ikke åbnes.</translation>
    </message>
</context>
<context>
    <name>frmDueDate</name>
    <message>
        <source>Payment Due Date Text</source>
        <translation>Tekster om forfaldsdato</translation>
    </message>
</context>
<context>
    <name>frmPayments</name>
    <message>
        <source>Payments</source>
        <translation>Betalingsbetingelser</translation>
    </message>
</context>
<context>
    <name>frmScreenLanguage</name>
    <message>
        <source>Screen Language</source>
        <translation>Skærmsprog</translation>
    </message>
    <message>
        <source>Invoice Text</source>
        <translation>Fakturatekster</translation>
    </message>
    <message>
        <source>The new texts have no language: type its code in the Language column (such as DAN).</source>
        <translation>De nye tekster har intet sprog: skriv sprogets kode i kolonnen Sprog (f.eks. DAN).</translation>
    </message>
    <message>
        <source>The language %1 has its texts already, in another row: change them there.</source>
        <translation>Sproget %1 har allerede sine tekster i en anden række: ret dem der.</translation>
    </message>
</context>
</TS>
