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
    <message>
        <source>Where the company receives e-invoices: its Peppol endpoint (e.g. its CVR number, GLN or VAT ID), or for XRechnung an e-mail address</source>
        <translation>Hvor virksomheden modtager e-fakturaer: dens Peppol-endepunkt (f.eks. CVR-nummer, GLN eller momsnummer) eller for XRechnung en e-mailadresse</translation>
    </message>
    <message>
        <source>Electronic Address:</source>
        <translation>Elektronisk adresse:</translation>
    </message>
    <message>
        <source>The scheme of the electronic address: 0184 a Danish CVR number, 0088 a GLN, 9930 a German VAT ID, EM an e-mail address (XRechnung only)</source>
        <translation>Den elektroniske adresses skema: 0184 et dansk CVR-nummer, 0088 et GLN, 9930 et tysk momsnummer, EM en e-mailadresse (kun XRechnung)</translation>
    </message>
    <message>
        <source>Address Scheme:</source>
        <translation>Adresseskema:</translation>
    </message>
    <message>
        <source>Electronic Address: "%1" is no identifier of the scheme %2: %3.</source>
        <translation>Elektronisk adresse: "%1" er ikke et id i skemaet %2: %3.</translation>
    </message>
    <message>
        <source>Address Scheme: give the scheme of the electronic address, such as 0184 for a Danish CVR number or EM for an e-mail address.</source>
        <translation>Adresseskema: angiv den elektroniske adresses skema, f.eks. 0184 for et dansk CVR-nummer eller EM for en e-mailadresse.</translation>
    </message>
    <message>
        <source>Address Scheme: "%1" is not one of the electronic address schemes receivers know; choose one from the list.</source>
        <translation>Adresseskema: "%1" er ikke et af de skemaer for elektroniske adresser, som modtagere kender; vælg et fra listen.</translation>
    </message>
    <message>
        <source>The company's number in its register, e.g. its CVR number; a Danish company needs it for Peppol</source>
        <translation>Virksomhedens nummer i dens register, f.eks. CVR-nummeret; en dansk virksomhed skal bruge det til Peppol</translation>
    </message>
    <message>
        <source>Legal Entity ID:</source>
        <translation>Registreringsnummer:</translation>
    </message>
    <message>
        <source>The register the legal entity ID is of (ISO 6523): 0184 the Danish CVR, 0088 a GLN</source>
        <translation>Registret, som registreringsnummeret hører til (ISO 6523): 0184 det danske CVR, 0088 et GLN</translation>
    </message>
    <message>
        <source>Legal Entity Scheme:</source>
        <translation>Registerskema:</translation>
    </message>
    <message>
        <source>Legal Entity ID: "%1" is no identifier of the scheme %2: %3.</source>
        <translation>Registreringsnummer: "%1" er ikke et id i skemaet %2: %3.</translation>
    </message>
    <message>
        <source>Legal Entity Scheme: "%1" is no scheme of register numbers (ISO 6523); choose one from the list, such as 0184 for a Danish CVR number.</source>
        <translation>Registerskema: "%1" er ikke et skema for registreringsnumre (ISO 6523); vælg et fra listen, f.eks. 0184 for et dansk CVR-nummer.</translation>
    </message>
    <message>
        <source>The person a buyer asks about an invoice</source>
        <translation>Den person, en køber spørger om en faktura</translation>
    </message>
    <message>
        <source>Contact Name:</source>
        <translation>Kontaktnavn:</translation>
    </message>
    <message>
        <source>The contact's phone number; when the box is empty, the company's phone number on Page 1</source>
        <translation>Kontaktens telefonnummer; er feltet tomt, virksomhedens telefonnummer på side 1</translation>
    </message>
    <message>
        <source>Contact Phone:</source>
        <translation>Kontakttelefon:</translation>
    </message>
    <message>
        <source>The contact's e-mail address; when the box is empty, the company's e-mail address on Page 1</source>
        <translation>Kontaktens e-mailadresse; er feltet tomt, virksomhedens e-mailadresse på side 1</translation>
    </message>
    <message>
        <source>Contact E-mail:</source>
        <translation>Kontakt-e-mail:</translation>
    </message>
    <message>
        <source>Contact E-mail: "%1" is no e-mail address: %2.</source>
        <translation>Kontakt-e-mail: "%1" er ikke en e-mailadresse: %2.</translation>
    </message>
</context>
</TS>
