<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AccessImport</name>
    <message>
        <source>The Access file '%1' is damaged: it is cut off (%2 bytes, not whole pages of %3 bytes).</source>
        <translation>Access-filen »%1« er beskadiget: den er afkortet (%2 byte, ikke hele sider på %3 byte).</translation>
    </message>
    <message>
        <source>'%1' could not be written to the disk.</source>
        <translation>»%1« kunne ikke skrives til disken.</translation>
    </message>
    <message>
        <source>'%1' exists already; a new database is never written over an existing file.</source>
        <translation>»%1« findes allerede; en ny database skrives aldrig oven i en eksisterende fil.</translation>
    </message>
    <message>
        <source>'%1' is a folder, not an Access file.</source>
        <translation>»%1« er en mappe, ikke en Access-fil.</translation>
    </message>
    <message>
        <source>The Access file '%1' does not exist.</source>
        <translation>Access-filen »%1« findes ikke.</translation>
    </message>
    <message>
        <source>The file '%1' is no Access database.</source>
        <translation>Filen »%1« er ikke en Access-database.</translation>
    </message>
    <message>
        <source>The import of '%1' was cancelled.</source>
        <translation>Importen af »%1« blev afbrudt.</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>'%1' could not be opened: %2</source>
        <translation>»%1« kunne ikke åbnes: %2</translation>
    </message>
    <message>
        <source>the copy is damaged</source>
        <translation>kopien er beskadiget</translation>
    </message>
    <message>
        <source>'%1' could not be restored from '%2': %3</source>
        <translation>»%1« kunne ikke gendannes fra »%2«: %3</translation>
    </message>
    <message>
        <source>'%1' does not exist.</source>
        <translation>»%1« findes ikke.</translation>
    </message>
    <message>
        <source>The backup folder '%1' could not be created.</source>
        <translation>Sikkerhedskopimappen »%1« kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The backup of '%1' into '%2' failed: %3</source>
        <translation>Sikkerhedskopieringen af »%1« til »%2« mislykkedes: %3</translation>
    </message>
</context>
<context>
    <name>BankAccount</name>
    <message>
        <source>%1 "%2" is no IBAN: an IBAN begins with the two letters of its country and two check digits, followed by letters and digits only (DK50 0040 0440 1162 43).</source>
        <translation>%1 »%2« er ikke en IBAN: en IBAN begynder med landets to bogstaver og to kontrolcifre, efterfulgt udelukkende af bogstaver og cifre (DK50 0040 0440 1162 43).</translation>
    </message>
    <message>
        <source>%1 "%2" has %3 letters and digits; an IBAN of %4 has %5.</source>
        <translation>%1 »%2« har %3 bogstaver og cifre; en IBAN fra %4 har %5.</translation>
    </message>
    <message>
        <source>%1 "%2" has %3 letters and digits; an IBAN has 15 to 34.</source>
        <translation>%1 »%2« har %3 bogstaver og cifre; en IBAN har 15 til 34.</translation>
    </message>
    <message>
        <source>%1 "%2" is no IBAN: its check digits do not hold, so a character is mistyped or two are swapped.</source>
        <translation>%1 »%2« er ikke en IBAN: kontrolcifrene passer ikke, så et tegn er tastet forkert, eller to er byttet om.</translation>
    </message>
    <message>
        <source>%1 "%2" is no BIC: a BIC has 8 or 11 letters and digits, the bank's four letters, the country's two, two for the place and the branch's three where given (DABADKKK, COBADEFFXXX).</source>
        <translation>%1 »%2« er ikke en BIC: en BIC har 8 eller 11 bogstaver og cifre, bankens fire bogstaver, landets to, to for stedet og filialens tre, hvis de er angivet (DABADKKK, COBADEFFXXX).</translation>
    </message>
    <message>
        <source>%1 "%2" is no currency's ISO 4217 code; give the three letters of one, such as EUR, DKK or USD.</source>
        <translation>%1 »%2« er ikke en valutas ISO 4217-kode; angiv dens tre bogstaver, f.eks. EUR, DKK eller USD.</translation>
    </message>
</context>
<context>
    <name>Compaction</name>
    <message>
        <source>The compacted copy cannot be given the mode of '%1': %2</source>
        <translation>Den komprimerede kopi kan ikke få rettighederne fra »%1«: %2</translation>
    </message>
    <message>
        <source>The file '%1' cannot be opened: %2</source>
        <translation>Filen »%1« kan ikke åbnes: %2</translation>
    </message>
    <message>
        <source>'%1' is an Access file: Codework reads Access files but does not write them, so it cannot compact it.</source>
        <translation>»%1« er en Access-fil: Codework læser Access-filer, men skriver dem ikke, og kan derfor ikke komprimere den.</translation>
    </message>
    <message>
        <source>The compacted copy cannot be written to disk: %1</source>
        <translation>Den komprimerede kopi kan ikke skrives til disken: %1</translation>
    </message>
    <message>
        <source>'%1' has changes in its journal '%2' that are not yet in the file; open it once in Codework and compact it again.</source>
        <translation>»%1« har ændringer i sin journal »%2«, som endnu ikke står i filen; åbn den én gang i Codework, og komprimer den igen.</translation>
    </message>
    <message>
        <source>%1: database is locked (held open by %2)</source>
        <translation>%1: databasen er låst (holdes åben af %2)</translation>
    </message>
    <message>
        <source>'%1' cannot be kept as its backup '%2': %3</source>
        <translation>»%1« kan ikke gemmes som sikkerhedskopien »%2«: %3</translation>
    </message>
    <message>
        <source>'%1' cannot be renamed to its backup '%2': %3</source>
        <translation>»%1« kan ikke omdøbes til sikkerhedskopien »%2«: %3</translation>
    </message>
    <message>
        <source>The compacted copy cannot take the name '%1': %2. The database is unchanged.</source>
        <translation>Den komprimerede kopi kan ikke få navnet »%1«: %2. Databasen er uændret.</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The database file '%1' could not be opened: %2</source>
        <translation>Databasefilen »%1« kunne ikke åbnes: %2</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database file '%1' is in use by another program. Close the file there and start Codework again.</source>
        <translation>Databasefilen »%1« bruges af et andet program. Luk filen der, og start Codework igen.</translation>
    </message>
    <message>
        <source>The database file '%1' is in use by another program: %2. Close the file there and start Codework again.</source>
        <translation>Databasefilen »%1« bruges af et andet program: %2. Luk filen der, og start Codework igen.</translation>
    </message>
    <message>
        <source>The database file '%1' was not found. Put the business's database there, or create a new one with codework-newdb.</source>
        <translation>Databasefilen »%1« blev ikke fundet. Læg virksomhedens database der, eller opret en ny med codework-newdb.</translation>
    </message>
    <message>
        <source>'%1' is not a file.</source>
        <translation>»%1« er ikke en fil.</translation>
    </message>
    <message>
        <source>The database file '%1' is empty: it holds no tables. Restore it from a backup or create a new one with codework-newdb.</source>
        <translation>Databasefilen »%1« er tom: den indeholder ingen tabeller. Gendan den fra en sikkerhedskopi, eller opret en ny med codework-newdb.</translation>
    </message>
    <message>
        <source>The database file '%1' is read-only. Codework writes to it: make it writable and start again.</source>
        <translation>Databasefilen »%1« er skrivebeskyttet. Codework skriver i den: gør den skrivbar, og start igen.</translation>
    </message>
    <message>
        <source>The folder '%1' that holds the database file '%2' is read-only. Codework keeps the journal of each change beside the file: make the folder writable (the file itself is) and start again.</source>
        <translation>Mappen »%1« med databasefilen »%2« er skrivebeskyttet. Codework lægger journalen for hver ændring ved siden af filen: gør mappen skrivbar (filen selv er det), og start igen.</translation>
    </message>
    <message>
        <source>The file '%1' cannot be read as a database: %2</source>
        <translation>Filen »%1« kan ikke læses som database: %2</translation>
    </message>
    <message>
        <source>The database file '%1' can only be read, not written. Make it writable and start again.</source>
        <translation>Databasefilen »%1« kan kun læses, ikke skrives. Gør den skrivbar, og start igen.</translation>
    </message>
    <message>
        <source>'%1' exists already; a new database is never written over an existing file.</source>
        <translation>»%1« findes allerede; en ny database skrives aldrig oven i en eksisterende fil.</translation>
    </message>
    <message>
        <source>'%1' could not be created: %2</source>
        <translation>»%1« kunne ikke oprettes: %2</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>Type mismatch: '%1' is not a valid date (dd.mm.yyyy).</source>
        <translation>Forkert type: »%1« er ikke en gyldig dato (dd.mm.åååå).</translation>
    </message>
</context>
<context>
    <name>NewFile</name>
    <message>
        <source>'%1' could not be created: %2</source>
        <translation>»%1« kunne ikke oprettes: %2</translation>
    </message>
    <message>
        <source>The folder '%1' does not exist, so '%2' cannot be written there.</source>
        <translation>Mappen »%1« findes ikke, så »%2« kan ikke skrives der.</translation>
    </message>
    <message>
        <source>The folder '%1' is read-only, so '%2' cannot be written there. Make the folder writable, or choose another.</source>
        <translation>Mappen »%1« er skrivebeskyttet, så »%2« kan ikke skrives der. Gør mappen skrivbar, eller vælg en anden.</translation>
    </message>
    <message>
        <source>'%1' exists already; a new database is never written over an existing file.</source>
        <translation>»%1« findes allerede; en ny database skrives aldrig oven i en eksisterende fil.</translation>
    </message>
    <message>
        <source>'%1' could not be given its name: %2</source>
        <translation>»%1« kunne ikke få sit navn: %2</translation>
    </message>
</context>
<context>
    <name>QuoteNumber</name>
    <message>
        <source>Quote numbers: the pattern needs exactly one counter such as {NNNN} (four digits), with {YYYY} for the year where wanted, e.g. Q-{YYYY}-{NNNN}.</source>
        <translation>Tilbudsnumre: mønsteret skal have præcis én tæller som {NNNN} (fire cifre), med {YYYY} for året hvor ønsket, f.eks. Q-{YYYY}-{NNNN}.</translation>
    </message>
    <message>
        <source>Quote numbers: the pattern is longer than 30 characters.</source>
        <translation>Tilbudsnumre: mønsteret er længere end 30 tegn.</translation>
    </message>
    <message>
        <source>Quote numbers: only {YYYY}, {YY} and a run of N such as {NNNN} go in braces.</source>
        <translation>Tilbudsnumre: kun {YYYY}, {YY} og en række N som {NNNN} står i krøllede parenteser.</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>No current record.</source>
        <translation>Ingen aktuel post.</translation>
    </message>
    <message>
        <source>The table '%1' changed while it was being read.</source>
        <translation>Tabellen »%1« blev ændret, mens den blev læst.</translation>
    </message>
    <message>
        <source>The database is open read-only; nothing can be saved.</source>
        <translation>Databasen er åbnet skrivebeskyttet; intet kan gemmes.</translation>
    </message>
    <message>
        <source>The database is open read-only; nothing can be deleted.</source>
        <translation>Databasen er åbnet skrivebeskyttet; intet kan slettes.</translation>
    </message>
    <message>
        <source>The record '%1' in %2 was changed by another user since it was shown here, so this change was not saved. It is shown as it now stands: make the change again if it still applies.</source>
        <translation>Posten '%1' i %2 er blevet ændret af en anden bruger, siden den blev vist her, så denne ændring blev ikke gemt. Den vises nu, som den er nu: foretag ændringen igen, hvis den stadig gælder.</translation>
    </message>
    <message>
        <source>What was typed: %1.</source>
        <translation>Det indtastede var: %1.</translation>
    </message>
</context>
<context>
    <name>RecurringPlans</name>
    <message>
        <source>The plan has no customer. Choose its customer in the Customer box.</source>
        <translation>Planen har ingen kunde. Vælg dens kunde i feltet Kunde.</translation>
    </message>
    <message>
        <source>The plan has no lines, so its invoices would bill nothing. Add at least one line in the Lines grid.</source>
        <translation>Planen har ingen linjer, så dens fakturaer ville ikke fakturere noget. Tilføj mindst én linje i tabellen Linjer.</translation>
    </message>
    <message>
        <source>Line %1 of the plan has neither an item nor a text. Type what it bills in the Lines grid, or delete the line.</source>
        <translation>Linje %1 i planen har hverken et varenummer eller en tekst. Skriv i tabellen Linjer, hvad den fakturerer, eller slet linjen.</translation>
    </message>
    <message>
        <source>Line %1 of the plan has a quantity of nought. Type its quantity in the Lines grid.</source>
        <translation>Linje %1 i planen har antallet nul. Skriv dens antal i tabellen Linjer.</translation>
    </message>
    <message>
        <source>The plan has no first date. Type the day its first period starts in the First date box as dd.mm.yyyy.</source>
        <translation>Planen har ingen første dato. Skriv den dag, dens første periode begynder, i feltet Første dato som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>A plan that ends after a number of invoices makes at least one. Type the number in the Invoices box.</source>
        <translation>En plan, der slutter efter et antal fakturaer, laver mindst én. Skriv antallet i feltet Fakturaer.</translation>
    </message>
    <message>
        <source>The plan ends on a date, but the End date box holds none. Type it as dd.mm.yyyy.</source>
        <translation>Planen slutter på en dato, men feltet Slutdato indeholder ingen. Skriv den som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>The plan would end on %1, before it starts on %2. Type an end date on or after the first date in the End date box.</source>
        <translation>Planen ville slutte den %1, før den begynder den %2. Skriv en slutdato på eller efter den første dato i feltet Slutdato.</translation>
    </message>
    <message>
        <source>The plan is no longer in the file; another program may have deleted it. Nothing was written.</source>
        <translation>Planen er ikke længere i filen; et andet program har måske slettet den. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>The plan has made %1 invoices already, whose periods follow from its first date and period, so these two can no longer be changed. End this plan and start a new one instead. Nothing was written.</source>
        <translation>Planen har allerede lavet %1 fakturaer, hvis perioder følger af dens første dato og periode, så disse to kan ikke længere ændres. Afslut denne plan, og start en ny i stedet. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>The new plan could not be read back. Nothing was written.</source>
        <translation>Den nye plan kunne ikke læses tilbage. Intet blev skrevet.</translation>
    </message>
</context>
<context>
    <name>ReferringRows</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 og %2</translation>
    </message>
</context>
<context>
    <name>SchemaVersion</name>
    <message>
        <source>The file '%1' is no Codework database: it lacks the tables %2. It is left as it is; start Codework with its own database, or make a new one with codework-newdb.</source>
        <translation>Filen »%1« er ikke en Codework-database: den mangler tabellerne %2. Den forbliver, som den er; start Codework med dens egen database, eller opret en ny med codework-newdb.</translation>
    </message>
    <message>
        <source>The database file '%1' was written by a newer Codework: its schema is version %2, and this program knows versions up to %3. The file is left as it is. Start the newer Codework, or restore a copy that this version wrote from the backups beside the file.</source>
        <translation>Databasefilen »%1« er skrevet af en nyere Codework: dens skema er version %2, og dette program kender versioner op til %3. Filen forbliver, som den er. Start den nyere Codework, eller gendan en kopi, som denne version skrev, fra sikkerhedskopierne ved siden af filen.</translation>
    </message>
    <message>
        <source>The database file '%1' could not be brought up to the schema of this program (version %2): step %3, %4, failed. The file is left as it was. %5</source>
        <translation>Databasefilen »%1« kunne ikke bringes op til dette programs skema (version %2): trin %3, %4, mislykkedes. Filen forbliver, som den var. %5</translation>
    </message>
</context>
<context>
    <name>ServerEngine</name>
    <message>
        <source>The connection to the database server failed: %1</source>
        <translation>Forbindelsen til databaseserveren mislykkedes: %1</translation>
    </message>
    <message>
        <source>Another user of the database server holds what this change needs; the change was not saved. Try again in a moment.</source>
        <translation>En anden bruger af databaseserveren holder det, denne ændring kræver; ændringen blev ikke gemt. Prøv igen om et øjeblik.</translation>
    </message>
    <message>
        <source>The database server '%1' could not be reached: %2%3</source>
        <translation>Databaseserveren »%1« kunne ikke nås: %2%3</translation>
    </message>
    <message>
        <source> Put its password into ~/.pgpass, or give it when Codework asks.</source>
        <translation> Skriv dens adgangskode i ~/.pgpass, eller angiv den, når Codework spørger.</translation>
    </message>
</context>
<context>
    <name>TableCatalogue</name>
    <message>
        <source>The file '%1' cannot be opened: %2</source>
        <translation>Filen »%1« kan ikke åbnes: %2</translation>
    </message>
    <message>
        <source>The Access reader '%1' cannot be started: %2</source>
        <translation>Læseprogrammet til Access-filer »%1« kan ikke startes: %2</translation>
    </message>
    <message>
        <source>Reading the Access file '%1' was cancelled.</source>
        <translation>Læsningen af Access-filen »%1« blev afbrudt.</translation>
    </message>
    <message>
        <source>The Access file '%1' is damaged: reading it went round in circles (the reader reports "%2").</source>
        <translation>Access-filen »%1« er beskadiget: læsningen gik i ring (læseprogrammet melder »%2«).</translation>
    </message>
    <message>
        <source>The Access file '%1' cannot be read: it is damaged.</source>
        <translation>Access-filen »%1« kan ikke læses: den er beskadiget.</translation>
    </message>
    <message>
        <source>The Access file '%1' is damaged: reading it failed.</source>
        <translation>Access-filen »%1« er beskadiget: læsningen mislykkedes.</translation>
    </message>
    <message>
        <source>The Access file '%1' cannot be read: %2</source>
        <translation>Access-filen »%1« kan ikke læses: %2</translation>
    </message>
    <message>
        <source>it is damaged.</source>
        <translation>den er beskadiget.</translation>
    </message>
</context>
<context>
    <name>TypedNumber</name>
    <message>
        <source>Numbers are typed here with "%1" before the decimals and without thousands separators, e.g. 1500 or %2.</source>
        <translation>Tal skrives her med »%1« før decimalerne og uden tusindtalsseparatorer, f.eks. 1500 eller %2.</translation>
    </message>
</context>
</TS>
