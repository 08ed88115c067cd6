<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AccessFileImport</name>
    <message>
        <source>Reading the Access database's tables…</source>
        <translation>Access-databasens tabeller læses…</translation>
    </message>
    <message>
        <source>'%1' is an Access database of the older program.

Import it into a new file? The Access file is kept, unchanged, as '%2'.</source>
        <translation>'%1' er en Access-database fra det ældre program.

Importer den til en ny fil? Access-filen gemmes uændret som '%2'.</translation>
    </message>
    <message>
        <source>'%1' is an Access database, but not one of the older program: none of its tables is one of Codework's.

Import it into a new file? Its tables are brought across as they are, beside the tables of a new database; the Access file is kept, unchanged, as '%2'.</source>
        <translation>'%1' er en Access-database, men ikke fra det ældre program: ingen af dens tabeller hører til Codework.

Importer den til en ny fil? Dens tabeller overføres, som de er, ved siden af tabellerne i en ny database; Access-filen gemmes uændret som '%2'.</translation>
    </message>
    <message>
        <source>The database file '%1' is an Access database; it was not imported.</source>
        <translation>Databasefilen '%1' er en Access-database; den blev ikke importeret.</translation>
    </message>
    <message>
        <source>'%1' exists already; the Access file cannot be kept under that name. Move it away and start again.</source>
        <translation>'%1' findes allerede; Access-filen kan ikke gemmes under det navn. Flyt den væk, og start igen.</translation>
    </message>
    <message>
        <source>Reading the Access database…</source>
        <translation>Access-databasen læses…</translation>
    </message>
    <message>
        <source>Importing table '%1'…</source>
        <translation>Tabellen '%1' importeres…</translation>
    </message>
    <message>
        <source>'%1' cannot be renamed to '%2': %3</source>
        <translation>'%1' kan ikke omdøbes til '%2': %3</translation>
    </message>
    <message>
        <source>The Access database was imported; it is kept as '%1'.

%2</source>
        <translation>Access-databasen blev importeret; den gemmes som '%1'.

%2</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kunne ikke skrives: %2</translation>
    </message>
    <message>
        <source>%1 could not be written as a PNG picture.</source>
        <translation>%1 kunne ikke skrives som et PNG-billede.</translation>
    </message>
</context>
<context>
    <name>ChildWindow</name>
    <message>
        <source>%1 could not be saved:

%2

Keep the window open to correct them? No closes it, and the changes are lost.</source>
        <translation>%1 kunne ikke gemmes:

%2

Hold vinduet åbent for at rette det? Nej lukker det, og ændringerne går tabt.</translation>
    </message>
</context>
<context>
    <name>DailyBackup</name>
    <message>
        <source>Today's backup %1 is damaged, as the database is: the older copies are kept. Repair the database with the database tools.</source>
        <translation>Dagens sikkerhedskopi %1 er beskadiget, ligesom databasen: de ældre kopier bevares. Reparer databasen med databaseværktøjerne.</translation>
    </message>
    <message>
        <source>Today's backup: %1</source>
        <translation>Dagens sikkerhedskopi: %1</translation>
    </message>
    <message>
        <source>No backup today. %1</source>
        <translation>Ingen sikkerhedskopi i dag. %1</translation>
    </message>
</context>
<context>
    <name>DataLocation</name>
    <message>
        <source>%1, last changed %2%3</source>
        <translation>%1, sidst ændret %2%3</translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (beskadiget)</translation>
    </message>
    <message>
        <source>The database file '%1' is missing. Beside it lie only damaged copies of it:

%2

None was restored and no new database was made. Repair a copy with the database tools and put it in the file's place.</source>
        <translation>Databasefilen '%1' mangler. Ved siden af ligger kun beskadigede kopier af den:

%2

Ingen blev gendannet, og der blev ikke lavet en ny database. Reparer en kopi med databaseværktøjerne, og læg den i filens sted.</translation>
    </message>
    <message>
        <source>The database file '%1' is missing. Beside it lie these copies of it:

%2

Restore the newest sound copy, '%3'?

No ends Codework and changes nothing. To start with a new, empty database instead, move the copies away first.</source>
        <translation>Databasefilen '%1' mangler. Ved siden af ligger disse kopier af den:

%2

Gendan den nyeste hele kopi, '%3'?

Nej afslutter Codework og ændrer intet. Flyt først kopierne væk for i stedet at starte med en ny, tom database.</translation>
    </message>
    <message>
        <source>The database file '%1' is missing; nothing was restored.</source>
        <translation>Databasefilen '%1' mangler; intet blev gendannet.</translation>
    </message>
    <message>
        <source>The database '%1' was restored from '%2' (last changed %3).</source>
        <translation>Databasen '%1' blev gendannet fra '%2' (sidst ændret %3).</translation>
    </message>
    <message>
        <source>The data folder '%1' could not be created. Make sure that its parent folder exists and that you may write to it, or start Codework with --database FILE.</source>
        <translation>Datamappen '%1' kunne ikke oprettes. Sørg for, at dens overordnede mappe findes, og at du må skrive i den, eller start Codework med --database FIL.</translation>
    </message>
    <message>
        <source>A new database could not be written to '%1': %2</source>
        <translation>En ny database kunne ikke skrives til '%1': %2</translation>
    </message>
    <message>
        <source>The server's: back the database up with the server's own tools (pg_dump). The program makes no daily copy of it and does not compact or check it.</source>
        <translation>Serverens: sikkerhedskopiér databasen med serverens egne værktøjer (pg_dump). Programmet laver ingen daglig kopi af den og komprimerer eller kontrollerer den ikke.</translation>
    </message>
    <message>
        <source>A copy each day before the first change, kept in %1.</source>
        <translation>En kopi hver dag før den første ændring, gemt i %1.</translation>
    </message>
</context>
<context>
    <name>DocumentFeedback</name>
    <message>
        <source>The %1 was written to %2 and opened.</source>
        <translation>Dokumentet "%1" blev skrevet til %2 og åbnet.</translation>
    </message>
    <message>
        <source>The %1 was written to %2.</source>
        <translation>Dokumentet "%1" blev skrevet til %2.</translation>
    </message>
    <message>
        <source>The %1 was written to
%2

No program on this computer opened it. Open it from there with a word processor (LibreOffice Writer, for example) to read or print it.</source>
        <translation>Dokumentet "%1" blev skrevet til
%2

Intet program på denne computer åbnede det. Åbn det derfra med et tekstbehandlingsprogram (f.eks. LibreOffice Writer) for at læse eller udskrive det.</translation>
    </message>
    <message>
        <source>The %1 was written without all of its steps: %2</source>
        <translation>Dokumentet "%1" blev skrevet uden alle sine trin: %2</translation>
    </message>
    <message>
        <source>the word processor made no document.</source>
        <translation>tekstbehandlingen lavede intet dokument.</translation>
    </message>
    <message>
        <source>No %1 was written: %2</source>
        <translation>Dokumentet "%1" blev ikke skrevet: %2</translation>
    </message>
</context>
<context>
    <name>EInvoiceFormat</name>
    <message>
        <source>a GLN has 13 digits, the last a check digit</source>
        <translation>et GLN har 13 cifre, det sidste et kontrolciffer</translation>
    </message>
    <message>
        <source>a CVR number has 8 digits</source>
        <translation>et CVR-nummer har 8 cifre</translation>
    </message>
    <message>
        <source>a Norwegian organisation number has 9 digits, the last a check digit</source>
        <translation>et norsk organisationsnummer har 9 cifre, det sidste et kontrolciffer</translation>
    </message>
    <message>
        <source>a Belgian enterprise number has 10 digits, the last two a check number</source>
        <translation>et belgisk virksomhedsnummer har 10 cifre, de sidste to et kontroltal</translation>
    </message>
    <message>
        <source>an e-mail address has the form name@domain.example</source>
        <translation>en e-mailadresse har formen navn@domæne.example</translation>
    </message>
</context>
<context>
    <name>ExportFileName</name>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 findes allerede. Erstat den?</translation>
    </message>
</context>
<context>
    <name>IdentifierScheme</name>
    <message>
        <source>Danish CVR number</source>
        <translation>Dansk CVR-nummer</translation>
    </message>
    <message>
        <source>GLN (Global Location Number)</source>
        <translation>GLN (Global Location Number)</translation>
    </message>
    <message>
        <source>German VAT number</source>
        <translation>Tysk momsnummer</translation>
    </message>
    <message>
        <source>Leitweg-ID (German public buyers)</source>
        <translation>Leitweg-ID (tyske offentlige købere)</translation>
    </message>
    <message>
        <source>Belgian enterprise number</source>
        <translation>Belgisk virksomhedsnummer</translation>
    </message>
    <message>
        <source>Norwegian organisation number</source>
        <translation>Norsk organisationsnummer</translation>
    </message>
    <message>
        <source>Swedish organisation number</source>
        <translation>Svensk organisationsnummer</translation>
    </message>
    <message>
        <source>Dutch Chamber of Commerce number</source>
        <translation>Hollandsk handelskammernummer (KvK)</translation>
    </message>
    <message>
        <source>Dutch OIN</source>
        <translation>Hollandsk OIN</translation>
    </message>
    <message>
        <source>Finnish business ID</source>
        <translation>Finsk virksomheds-id</translation>
    </message>
    <message>
        <source>French SIRET</source>
        <translation>Fransk SIRET</translation>
    </message>
    <message>
        <source>French SIRENE</source>
        <translation>Fransk SIRENE</translation>
    </message>
    <message>
        <source>DUNS number</source>
        <translation>DUNS-nummer</translation>
    </message>
    <message>
        <source>Legal Entity Identifier (LEI)</source>
        <translation>Legal Entity Identifier (LEI)</translation>
    </message>
    <message>
        <source>Austrian VAT number</source>
        <translation>Østrigsk momsnummer</translation>
    </message>
    <message>
        <source>Belgian VAT number</source>
        <translation>Belgisk momsnummer</translation>
    </message>
    <message>
        <source>French VAT number</source>
        <translation>Fransk momsnummer</translation>
    </message>
    <message>
        <source>Dutch VAT number</source>
        <translation>Hollandsk momsnummer</translation>
    </message>
    <message>
        <source>United Kingdom VAT number</source>
        <translation>Britisk momsnummer</translation>
    </message>
    <message>
        <source>E-mail address (not in the Peppol network)</source>
        <translation>E-mailadresse (ikke i Peppol-netværket)</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Code Snippets</source>
        <translation>Kodestumper</translation>
    </message>
    <message>
        <source>Code Types</source>
        <translation>Kodetyper</translation>
    </message>
    <message>
        <source>Codework</source>
        <translation>Codework</translation>
    </message>
    <message>
        <source>Program Hours</source>
        <translation>Programtimer</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekter</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licens</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunder</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Invoice Text</source>
        <translation>Fakturatekster</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Betalingsvilkår</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Forfaldsdato</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Adgangskoder</translation>
    </message>
    <message>
        <source>Database Fields</source>
        <translation>Databasefelter</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Reparation</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Tilbud</translation>
    </message>
</context>
<context>
    <name>NumberBox</name>
    <message>
        <source>a percentage from 0 to 100</source>
        <translation>en procentsats fra 0 til 100</translation>
    </message>
    <message>
        <source>an amount of 0 or more</source>
        <translation>et beløb på 0 eller mere</translation>
    </message>
    <message>
        <source>a whole number of days from 0 to 32767</source>
        <translation>et helt antal dage fra 0 til 32767</translation>
    </message>
    <message>
        <source>a whole number from 1 to 2147483647</source>
        <translation>et helt tal fra 1 til 2147483647</translation>
    </message>
    <message>
        <source>%1 "%2" is not %3.</source>
        <translation>%1 "%2" er ikke %3.</translation>
    </message>
</context>
<context>
    <name>PassphraseDialog</name>
    <message>
        <source>Weak: use more words or characters.</source>
        <translation>Svag: brug flere ord eller tegn.</translation>
    </message>
    <message>
        <source>Fair: a few more words would make it hard to guess.</source>
        <translation>Middel: nogle flere ord ville gøre den svær at gætte.</translation>
    </message>
    <message>
        <source>Good.</source>
        <translation>God.</translation>
    </message>
    <message>
        <source>Strong.</source>
        <translation>Stærk.</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>Skift adgangssætning</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Adgangskoder</translation>
    </message>
    <message>
        <source>Type the passphrase of the notebook.</source>
        <translation>Skriv notesbogens adgangssætning.</translation>
    </message>
    <message>
        <source>Choose a passphrase for the notebook. Its notes are kept encrypted under it; without it they cannot be read.</source>
        <translation>Vælg en adgangssætning til notesbogen. Dens noter gemmes krypteret med den; uden den kan de ikke læses.</translation>
    </message>
    <message>
        <source>Type the new passphrase of the notebook.</source>
        <translation>Skriv notesbogens nye adgangssætning.</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Adgangssætning:</translation>
    </message>
    <message>
        <source>Once more:</source>
        <translation>Én gang til:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Styrke:</translation>
    </message>
    <message>
        <source> The two do not agree.</source>
        <translation> De to stemmer ikke overens.</translation>
    </message>
</context>
<context>
    <name>PdfCopy</name>
    <message>
        <source>The %1 was written to
%2

No PDF copy was made: %3 Install LibreOffice Writer to get a PDF copy beside every %1.</source>
        <translation>Dokumentet (%1) blev skrevet til
%2

Der blev ikke lavet nogen PDF-kopi: %3 Installer LibreOffice Writer for at få en PDF-kopi ved siden af hvert dokument (%1).</translation>
    </message>
    <message>
        <source>Making a PDF copy of the %1…</source>
        <translation>Laver en PDF-kopi (%1)…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The %1 was written to %2; no PDF copy was made: %3</source>
        <translation>Dokumentet (%1) blev skrevet til %2; der blev ikke lavet nogen PDF-kopi: %3</translation>
    </message>
    <message>
        <source>The %1 was written to %2, its PDF copy to %3.</source>
        <translation>Dokumentet (%1) blev skrevet til %2, dets PDF-kopi til %3.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Udklipsholderen indeholder intet billede.</translation>
    </message>
    <message>
        <source>The picture on the clipboard could not be stored.</source>
        <translation>Billedet i udklipsholderen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>"%1" could not be read as a picture (%2).</source>
        <translation>"%1" kunne ikke læses som et billede (%2).</translation>
    </message>
    <message>
        <source>The picture could not be stored.</source>
        <translation>Billedet kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Pictures (%1);;PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp);;PCX (*.pcx);;All files (*)</source>
        <translation>Billeder (%1);;PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp);;PCX (*.pcx);;Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>PrinterDocument</name>
    <message>
        <source>The printer "%1" does not take the document. Check that it is switched on and connected, or choose another printer.</source>
        <translation>Printeren "%1" tager ikke imod dokumentet. Kontroller, at den er tændt og tilsluttet, eller vælg en anden printer.</translation>
    </message>
    <message>
        <source>The printer did not start a new page.</source>
        <translation>Printeren startede ikke en ny side.</translation>
    </message>
    <message>
        <source>The printer did not take the end of the document.</source>
        <translation>Printeren tog ikke imod slutningen af dokumentet.</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Add a printer in the system's printer settings, then print again.</source>
        <translation>Der er ikke opsat en printer på denne computer. Tilføj en printer i systemets printerindstillinger, og udskriv igen.</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Item not found in this collection: no field '%1'.</source>
        <translation>Elementet findes ikke i denne samling: intet felt '%1'.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Ikke et gyldigt bogmærke.</translation>
    </message>
    <message>
        <source>No entry is selected.</source>
        <translation>Der er ikke valgt noget punkt.</translation>
    </message>
</context>
<context>
    <name>RecordWalk</name>
    <message>
        <source>Item not found in this collection: the recordset '%1' has no field '%2'.</source>
        <translation>Elementet findes ikke i denne samling: postsættet '%1' har intet felt '%2'.</translation>
    </message>
</context>
<context>
    <name>TableGridWindow</name>
    <message>
        <source>Load Form</source>
        <translation>Indlæs vindue</translation>
    </message>
    <message>
        <source>1 row deleted from %1.</source>
        <translation>1 række slettet fra %1.</translation>
    </message>
    <message>
        <source>%1 rows deleted from %2.</source>
        <translation>%1 rækker slettet fra %2.</translation>
    </message>
</context>
<context>
    <name>WorkWithProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Stopper…</translation>
    </message>
</context>
<context>
    <name>frmEmail</name>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Send this mail</source>
        <translation>Send denne e-mail</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Emne:</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Filer: %1</translation>
    </message>
    <message>
        <source>Close the mail without sending it? What was typed into it is lost.</source>
        <translation>Luk e-mailen uden at sende den? Det, der er skrevet i den, går tabt.</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>The signature cannot be read from the company record: %1</source>
        <translation>Signaturen kan ikke læses fra virksomhedens oplysninger: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2): the mail was not sent.</source>
        <translation>Filen %1 kan ikke læses (%2): e-mailen blev ikke sendt.</translation>
    </message>
    <message>
        <source>The mail was sent, but it could not be written to the mail log: %1</source>
        <translation>E-mailen blev sendt, men kunne ikke skrives i e-mailloggen: %1</translation>
    </message>
    <message>
        <source>Mail sent to %1</source>
        <translation>E-mail sendt til %1</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Resource with identifier '%1' not found.</source>
        <translation>Ressourcen med id '%1' blev ikke fundet.</translation>
    </message>
    <message>
        <source>Codework...</source>
        <translation>Codework...</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Navigation (F6): arrow keys choose an entry, Enter opens it, Page Up and Page Down change the group</source>
        <translation>Navigation (F6): piletasterne vælger et punkt, Enter åbner det, Page Up og Page Down skifter gruppe</translation>
    </message>
    <message>
        <source>Codework - %1</source>
        <translation>Codework - %1</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Mail Settings...</source>
        <translation>E-mailindstillinger...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>&amp;Mich.</source>
        <translation>&amp;Diverse</translation>
    </message>
    <message>
        <source>Key ASCII</source>
        <translation>Tastekoder</translation>
    </message>
    <message>
        <source>Computer Password</source>
        <translation>Computeradgangskode</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Go to the navigation bar</source>
        <translation>Gå til navigationslinjen</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Luk vinduet</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Open the documents folder</source>
        <translation>Åbn dokumentmappen</translation>
    </message>
    <message>
        <source>Open the folder the document was written to (Ctrl+Shift+O)</source>
        <translation>Åbn mappen, som dokumentet blev skrevet til (Ctrl+Skift+O)</translation>
    </message>
    <message>
        <source>No program on this computer opened the folder %1.</source>
        <translation>Intet program på denne computer åbnede mappen %1.</translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>The database file '%1' is damaged. The engine reports:

%2

What you enter now may be lost. Close Codework, keep a copy of the file, and repair it with the database tools (compaction), or restore it from one of the daily copies in '%3'.</source>
        <translation>Databasefilen '%1' er beskadiget. Databasen melder:

%2

Det, du indtaster nu, kan gå tabt. Luk Codework, gem en kopi af filen, og reparer den med databaseværktøjerne (komprimering), eller gendan den fra en af de daglige kopier i '%3'.</translation>
    </message>
    <message>
        <source>Recurring &amp;Plans...</source>
        <translation>Tilbagevendende &amp;planer...</translation>
    </message>
</context>
<context>
    <name>frmMailSettings</name>
    <message>
        <source>Mail Settings</source>
        <translation>E-mailindstillinger</translation>
    </message>
    <message>
        <source>A mail command on this computer (sendmail, msmtp)</source>
        <translation>En e-mailkommando på denne computer (sendmail, msmtp)</translation>
    </message>
    <message>
        <source>An SMTP server</source>
        <translation>En SMTP-server</translation>
    </message>
    <message>
        <source>The command reads the whole mail, recipients included, on its input. "sendmail -t -oi" works with any mail server program installed here, and with msmtp once it is set up in ~/.msmtprc.</source>
        <translation>Kommandoen læser hele e-mailen, modtagere inklusive, fra sit input. "sendmail -t -oi" virker med ethvert mailserverprogram, der er installeret her, og med msmtp, når det er sat op i ~/.msmtprc.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS (normalt port 587)</translation>
    </message>
    <message>
        <source>TLS from the start (usually port 465)</source>
        <translation>TLS fra starten (normalt port 465)</translation>
    </message>
    <message>
        <source>empty: no log-in</source>
        <translation>tom: intet login</translation>
    </message>
    <message>
        <source>kept in the keyring</source>
        <translation>gemt i nøgleringen</translation>
    </message>
    <message>
        <source>optional, for example: pass show mail/office</source>
        <translation>valgfri, f.eks.: pass show mail/office</translation>
    </message>
    <message>
        <source>With Encryption "None" the user name and the password cross the network readable by anyone on the way. Choose STARTTLS or TLS.</source>
        <translation>Med kryptering "Ingen" sendes brugernavn og adgangskode over netværket, så alle på vejen kan læse dem. Vælg STARTTLS eller TLS.</translation>
    </message>
    <message>
        <source>empty: the company's address (Files, User)</source>
        <translation>tom: virksomhedens adresse (Filer, Firma)</translation>
    </message>
    <message>
        <source>where the test mail goes</source>
        <translation>hvor testmailen sendes hen</translation>
    </message>
    <message>
        <source>Send mail through:</source>
        <translation>Send e-mail via:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Kommando:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Kryptering:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Password command:</source>
        <translation>Adgangskodekommando:</translation>
    </message>
    <message>
        <source>Sender address:</source>
        <translation>Afsenderadresse:</translation>
    </message>
    <message>
        <source>Test mail to:</source>
        <translation>Testmail til:</translation>
    </message>
    <message>
        <source>Send a &amp;test mail</source>
        <translation>Send en &amp;testmail</translation>
    </message>
    <message>
        <source>The password is kept in the desktop keyring, never in a file. Instead, a password command can give it (what it prints is the password; it runs without a shell), or the environment variable %1.</source>
        <translation>Adgangskoden gemmes i skrivebordets nøglering, aldrig i en fil. I stedet kan en adgangskodekommando give den (det, den udskriver, er adgangskoden; den kører uden skal), eller miljøvariablen %1.</translation>
    </message>
    <message>
        <source>for the test mail only: no keyring here</source>
        <translation>kun til testmailen: ingen nøglering her</translation>
    </message>
    <message>
        <source>Codework test mail</source>
        <translation>Codework-testmail</translation>
    </message>
    <message>
        <source>This test mail shows that Codework can send mail with these settings.</source>
        <translation>Denne testmail viser, at Codework kan sende e-mail med disse indstillinger.</translation>
    </message>
    <message>
        <source>The test mail to %1 has left. If it does not arrive, look in the recipient's spam folder.</source>
        <translation>Testmailen til %1 er sendt. Hvis den ikke kommer frem, så kig i modtagerens spammappe.</translation>
    </message>
    <message>
        <source>The test mail was not sent.

%1</source>
        <translation>Testmailen blev ikke sendt.

%1</translation>
    </message>
    <message>
        <source>With Encryption "None" the user name and the password cross the network readable by anyone on the way. Most servers offer STARTTLS (port 587) or TLS (port 465).

Save the settings without encryption all the same?</source>
        <translation>Med kryptering "Ingen" sendes brugernavn og adgangskode over netværket, så alle på vejen kan læse dem. De fleste servere tilbyder STARTTLS (port 587) eller TLS (port 465).

Gem alligevel indstillingerne uden kryptering?</translation>
    </message>
    <message>
        <source>The settings are saved, but the password was not kept. %1</source>
        <translation>Indstillingerne er gemt, men adgangskoden blev ikke gemt. %1</translation>
    </message>
</context>
</TS>
