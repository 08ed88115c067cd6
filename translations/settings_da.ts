<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>frmAbout</name>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>This program is created by %1</source>
        <translation>Dette program er lavet af %1</translation>
    </message>
    <message>
        <source>E-Mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>URL: %1</source>
        <translation>URL: %1</translation>
    </message>
    <message>
        <source>Please feel free to use the source code at your wish</source>
        <translation>Du må frit bruge kildekoden, som du ønsker</translation>
    </message>
    <message>
        <source>Write a mail to the author</source>
        <translation>Skriv en e-mail til forfatteren</translation>
    </message>
    <message>
        <source>Open the author's web site</source>
        <translation>Åbn forfatterens websted</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmKeyAscii</name>
    <message>
        <source>Show keyboard combinations</source>
        <translation>Vis tastekombinationer</translation>
    </message>
    <message>
        <source>Press a key.</source>
        <translation>Tryk på en tast.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>The ASCII combination is: %1</source>
        <translation>ASCII-koden er: %1</translation>
    </message>
</context>
<context>
    <name>frmPasword</name>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>The user name on this computer is:</source>
        <translation>Brugernavnet på denne computer er:</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(ukendt)</translation>
    </message>
</context>
<context>
    <name>frmUser</name>
    <message>
        <source>Quote Numbers:</source>
        <translation>Tilbudsnumre:</translation>
    </message>
    <message>
        <source>How quotes are numbered: {YYYY} is the year, {NNNN} the counter (four digits), which starts at 1 each year, e.g. Q-{YYYY}-{NNNN} gives Q-2027-0001</source>
        <translation>Hvordan tilbud nummereres: {YYYY} er året, {NNNN} tælleren (fire cifre), som starter ved 1 hvert år, f.eks. giver Q-{YYYY}-{NNNN} Q-2027-0001</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>The company settings</source>
        <translation>Virksomhedens oplysninger</translation>
    </message>
    <message>
        <source>Record Update</source>
        <translation>Opdater post</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Side 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Side 2</translation>
    </message>
    <message>
        <source>E-Invoice</source>
        <translation>E-faktura</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Fakturaer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Save the company settings and close the window</source>
        <translation>Gem virksomhedens oplysninger, og luk vinduet</translation>
    </message>
    <message>
        <source>VAT ID:</source>
        <translation>Momsnummer:</translation>
    </message>
    <message>
        <source>The company's VAT identifier with its country's two letters, e.g. DK12345678</source>
        <translation>Virksomhedens momsnummer med landets to bogstaver, f.eks. DK12345678</translation>
    </message>
    <message>
        <source>Tax Number:</source>
        <translation>Skattenummer:</translation>
    </message>
    <message>
        <source>The company's national tax number</source>
        <translation>Virksomhedens nationale skattenummer</translation>
    </message>
    <message>
        <source>IBAN:</source>
        <translation>IBAN:</translation>
    </message>
    <message>
        <source>The company's IBAN, e.g. DK50 0040 0440 1162 43; it is shown in groups of four</source>
        <translation>Virksomhedens IBAN, f.eks. DK50 0040 0440 1162 43; den vises i grupper på fire</translation>
    </message>
    <message>
        <source>BIC:</source>
        <translation>BIC:</translation>
    </message>
    <message>
        <source>The bank's BIC (SWIFT code) of 8 or 11 characters, e.g. DABADKKK</source>
        <translation>Bankens BIC (SWIFT-kode) på 8 eller 11 tegn, f.eks. DABADKKK</translation>
    </message>
    <message>
        <source>Invoice Currency:</source>
        <translation>Fakturavaluta:</translation>
    </message>
    <message>
        <source>Invoice Currency: give the invoices' currency as its ISO 4217 code, such as EUR.</source>
        <translation>Fakturavaluta: angiv fakturaernes valuta med dens ISO 4217-kode, f.eks. EUR.</translation>
    </message>
    <message>
        <source>The invoices' currency as its ISO 4217 code, e.g. EUR; the printed invoice, its payment code and its e-invoice all use it</source>
        <translation>Fakturaernes valuta som ISO 4217-kode, f.eks. EUR; den udskrevne faktura, dens betalingskode og dens e-faktura bruger den alle</translation>
    </message>
    <message>
        <source>A bank account that is no IBAN, printed on the giro form when the IBAN box is empty</source>
        <translation>En bankkonto, der ikke er en IBAN, udskrevet på girokortet, når feltet IBAN er tomt</translation>
    </message>
    <message>
        <source>Other Account:</source>
        <translation>Anden konto:</translation>
    </message>
    <message>
        <source>The folder the program writes its documents to; invoices go into its folder Invoices</source>
        <translation>Mappen, som programmet skriver sine dokumenter i; fakturaer lægges i dens mappe Invoices</translation>
    </message>
    <message>
        <source>Documents Folder:</source>
        <translation>Dokumentmappe:</translation>
    </message>
    <message>
        <source>Choose the documents folder</source>
        <translation>Vælg dokumentmappen</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Dokumentmappe</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Firmanavn:</translation>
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
        <source>Phone Number:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Fax Number:</source>
        <translation>Faxnummer:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>E-mailadresse:</translation>
    </message>
    <message>
        <source>Internet URL:</source>
        <translation>Webadresse:</translation>
    </message>
    <message>
        <source>Hourly Wage:</source>
        <translation>Timepris:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Valuta:</translation>
    </message>
    <message>
        <source>Next free Invoice No.:</source>
        <translation>Næste fakturanr.:</translation>
    </message>
    <message>
        <source>Electronic Signature:</source>
        <translation>E-mailsignatur:</translation>
    </message>
    <message>
        <source>Country VAT:</source>
        <translation>Momssats:</translation>
    </message>
    <message>
        <source>Payment term:</source>
        <translation>Betalingsbetingelse:</translation>
    </message>
    <message>
        <source>Payment days:</source>
        <translation>Betalingsfrist:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>dage</translation>
    </message>
    <message>
        <source>Late payment text:</source>
        <translation>Rykkertekst:</translation>
    </message>
    <message>
        <source>Screen Language</source>
        <translation>Skærmsprog</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>Firmalogo</translation>
    </message>
    <message>
        <source>Paste picture from the Clipboard</source>
        <translation>Indsæt billede fra udklipsholderen</translation>
    </message>
    <message>
        <source>Copy the picture to the Clipboard</source>
        <translation>Kopiér billedet til udklipsholderen</translation>
    </message>
    <message>
        <source>Delete this Picture</source>
        <translation>Slet dette billede</translation>
    </message>
    <message>
        <source>Read a picture from a disk file</source>
        <translation>Læs et billede fra en fil</translation>
    </message>
    <message>
        <source>The logo stays as it was.</source>
        <translation>Logoet forbliver, som det var.</translation>
    </message>
    <message>
        <source>Load Picture from disk</source>
        <translation>Indlæs billede fra disken</translation>
    </message>
    <message>
        <source>Documents Folder: '%1' is no whole path of a folder; give one that starts with /, such as %2, or leave the box empty for that one.</source>
        <translation>Dokumentmappe: »%1« er ikke en fuld sti til en mappe; angiv en, der begynder med /, f.eks. %2, eller lad feltet stå tomt for at bruge den.</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Sikkerhedskopier:</translation>
    </message>
</context>
</TS>
