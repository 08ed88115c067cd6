<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>DefinitionPrint</name>
    <message>
        <source>Database: </source>
        <translation>Database: </translation>
    </message>
    <message>
        <source>Table Definition for </source>
        <translation>Tabeldefinition for </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Dato: </translation>
    </message>
    <message>
        <source>Pos nr</source>
        <translation>Pos.nr.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Database Print</source>
        <translation>Databaseudskrift</translation>
    </message>
    <message>
        <source>Table Definition for:  </source>
        <translation>Tabeldefinition for:  </translation>
    </message>
    <message>
        <source>Pos Nr.	Description	Type	Size</source>
        <translation>Pos.nr.	Beskrivelse	Type	Størrelse</translation>
    </message>
</context>
<context>
    <name>DriveFolderFiles</name>
    <message>
        <source>Change Dictory List</source>
        <translation>Skift mappeliste</translation>
    </message>
    <message>
        <source>The folder '%1' cannot be listed: it does not exist or may not be read.</source>
        <translation>Mappen '%1' kan ikke vises: den findes ikke eller må ikke læses.</translation>
    </message>
    <message>
        <source>Change Drive List</source>
        <translation>Skift drevliste</translation>
    </message>
    <message>
        <source>The drive '%1' is not ready.</source>
        <translation>Drevet '%1' er ikke klar.</translation>
    </message>
</context>
<context>
    <name>FileSizeText</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
</context>
<context>
    <name>SchemaRecorder</name>
    <message>
        <source>Fields added</source>
        <translation>Tilføjede felter</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Feltnavn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Field Name:</source>
        <translation>Feltnavn:</translation>
    </message>
    <message>
        <source>Field Type:</source>
        <translation>Felttype:</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>Feltstørrelse:</translation>
    </message>
    <message>
        <source>Number of decimals:</source>
        <translation>Antal decimaler:</translation>
    </message>
    <message>
        <source>&amp;Finished Recordset</source>
        <translation>Postsæt &amp;færdigt</translation>
    </message>
    <message>
        <source>&amp;Write Changes To File</source>
        <translation>&amp;Skriv ændringer i fil</translation>
    </message>
    <message>
        <source>New &amp;Recordset</source>
        <translation>Nyt &amp;postsæt</translation>
    </message>
    <message>
        <source>&amp;New Field</source>
        <translation>&amp;Nyt felt</translation>
    </message>
    <message>
        <source>The update file '%1' cannot be written: %2</source>
        <translation>Ændringsfilen '%1' kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>The changes are recorded in %1.</source>
        <translation>Ændringerne er noteret i %1.</translation>
    </message>
    <message>
        <source>The update file cannot be written: %1</source>
        <translation>Ændringsfilen kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>'%1' is an Access file: the change is recorded in the update file %2, but Codework does not change Access files.</source>
        <translation>'%1' er en Access-fil: ændringen er noteret i ændringsfilen %2, men Codework ændrer ikke Access-filer.</translation>
    </message>
    <message>
        <source>Recordset Name:</source>
        <translation>Postsættets navn:</translation>
    </message>
    <message>
        <source>No table is open: open a database file and a table on the first tab first.</source>
        <translation>Ingen tabel er åben: åbn først en databasefil og en tabel på den første fane.</translation>
    </message>
    <message>
        <source>New Field</source>
        <translation>Nyt felt</translation>
    </message>
    <message>
        <source>Write changes</source>
        <translation>Skriv ændringer</translation>
    </message>
    <message>
        <source>No database is open: open a database file on the first tab first.</source>
        <translation>Ingen database er åben: åbn først en databasefil på den første fane.</translation>
    </message>
    <message>
        <source>A new table needs a name.</source>
        <translation>En ny tabel skal have et navn.</translation>
    </message>
    <message>
        <source>The size '%1' is not a whole number.</source>
        <translation>Størrelsen '%1' er ikke et helt tal.</translation>
    </message>
    <message>
        <source>A field needs a name.</source>
        <translation>Et felt skal have et navn.</translation>
    </message>
    <message>
        <source>End Recordset</source>
        <translation>Afslut postsæt</translation>
    </message>
    <message>
        <source>Write the new table's name to the file first.</source>
        <translation>Skriv først den nye tabels navn i filen.</translation>
    </message>
</context>
<context>
    <name>frmMaint</name>
    <message>
        <source>Repair Database</source>
        <translation>Reparer database</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Databaser</translation>
    </message>
    <message>
        <source>Compacted Databases</source>
        <translation>Komprimerede databaser</translation>
    </message>
    <message>
        <source>Result / Errors</source>
        <translation>Resultat / fejl</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Processing:</source>
        <translation>Behandler:</translation>
    </message>
    <message>
        <source>Compacting: </source>
        <translation>Komprimerer: </translation>
    </message>
    <message>
        <source>Compact OK: </source>
        <translation>Komprimeret: </translation>
    </message>
    <message>
        <source>Before: %1  -  After: %2</source>
        <translation>Før: %1  -  Efter: %2</translation>
    </message>
    <message>
        <source>Error Compacting: </source>
        <translation>Fejl ved komprimering: </translation>
    </message>
    <message>
        <source>Finished sucessful operation</source>
        <translation>Afsluttet uden fejl</translation>
    </message>
    <message>
        <source>Finished operation - found %1 errors !! The logfile %2 could not be written: %3</source>
        <translation>Afsluttet - %1 fejl fundet! Logfilen %2 kunne ikke skrives: %3</translation>
    </message>
    <message>
        <source>Finished operation - found %1 errors !! See logfile: %2</source>
        <translation>Afsluttet - %1 fejl fundet! Se logfilen: %2</translation>
    </message>
    <message>
        <source>The program's database is on the server %1, which keeps its backups (pg_dump) and its space; it is not compacted here. Database files in the folders below can still be compacted.</source>
        <translation>Programmets database ligger på serveren %1, som står for dens sikkerhedskopier (pg_dump) og dens plads; den komprimeres ikke her. Databasefiler i mapperne nedenfor kan stadig komprimeres.</translation>
    </message>
</context>
<context>
    <name>frmPrintDB</name>
    <message>
        <source>Database Fields</source>
        <translation>Databasefelter</translation>
    </message>
    <message>
        <source>Database Files in:</source>
        <translation>Databasefiler i:</translation>
    </message>
    <message>
        <source>Show/ Print Fields</source>
        <translation>Vis/udskriv felter</translation>
    </message>
    <message>
        <source>New Recordset / Fields</source>
        <translation>Nyt postsæt / felter</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Å&amp;bn</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Udskriv &amp;alle</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Feltnavn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Printer &amp;Set-Up</source>
        <translation>&amp;Printeropsætning</translation>
    </message>
    <message>
        <source>&amp;Copy Text</source>
        <translation>&amp;Kopier tekst</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>MS Word</source>
        <translation>MS Word</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Change File List</source>
        <translation>Skift filliste</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Åbn database</translation>
    </message>
    <message>
        <source>Reading the table definitions…</source>
        <translation>Tabeldefinitionerne læses…</translation>
    </message>
    <message>
        <source>There is no table to open: choose a database file first.</source>
        <translation>Der er ingen tabel at åbne: vælg først en databasefil.</translation>
    </message>
    <message>
        <source>Open recordset</source>
        <translation>Åbn postsæt</translation>
    </message>
    <message>
        <source>Printing Finished !!</source>
        <translation>Udskrivning færdig!</translation>
    </message>
    <message>
        <source>Finished: the document is written to
%1</source>
        <translation>Færdig: dokumentet er skrevet til
%1</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Udskrivning</translation>
    </message>
    <message>
        <source>No table is open: open a table first, then print.</source>
        <translation>Ingen tabel er åben: åbn først en tabel, og udskriv derefter.</translation>
    </message>
    <message>
        <source>table definition</source>
        <translation>tabeldefinition</translation>
    </message>
    <message>
        <source>No database is open: choose a database file first.</source>
        <translation>Ingen database er åben: vælg først en databasefil.</translation>
    </message>
    <message>
        <source>table definitions</source>
        <translation>tabeldefinitioner</translation>
    </message>
</context>
</TS>
