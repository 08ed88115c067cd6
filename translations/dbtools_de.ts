<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DefinitionPrint</name>
    <message>
        <source>Database: </source>
        <translation>Datenbank: </translation>
    </message>
    <message>
        <source>Table Definition for </source>
        <translation>Tabellendefinition für </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Pos nr</source>
        <translation>Pos.-Nr.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Database Print</source>
        <translation>Datenbankausdruck</translation>
    </message>
    <message>
        <source>Table Definition for:  </source>
        <translation>Tabellendefinition für:  </translation>
    </message>
    <message>
        <source>Pos Nr.	Description	Type	Size</source>
        <translation>Pos.-Nr.	Beschreibung	Typ	Größe</translation>
    </message>
</context>
<context>
    <name>DriveFolderFiles</name>
    <message>
        <source>Change Dictory List</source>
        <translation>Ordnerliste wechseln</translation>
    </message>
    <message>
        <source>The folder '%1' cannot be listed: it does not exist or may not be read.</source>
        <translation>Der Ordner '%1' kann nicht aufgelistet werden: Er existiert nicht oder darf nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Change Drive List</source>
        <translation>Laufwerksliste wechseln</translation>
    </message>
    <message>
        <source>The drive '%1' is not ready.</source>
        <translation>Das Laufwerk '%1' ist nicht bereit.</translation>
    </message>
</context>
<context>
    <name>FileSizeText</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
</context>
<context>
    <name>SchemaRecorder</name>
    <message>
        <source>Fields added</source>
        <translation>Hinzugefügte Felder</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Field Name:</source>
        <translation>Feldname:</translation>
    </message>
    <message>
        <source>Field Type:</source>
        <translation>Feldtyp:</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>Feldgröße:</translation>
    </message>
    <message>
        <source>Number of decimals:</source>
        <translation>Dezimalstellen:</translation>
    </message>
    <message>
        <source>&amp;Finished Recordset</source>
        <translation>Datensatzgruppe &amp;fertig</translation>
    </message>
    <message>
        <source>&amp;Write Changes To File</source>
        <translation>Änderungen in Datei &amp;schreiben</translation>
    </message>
    <message>
        <source>New &amp;Recordset</source>
        <translation>Neue Datensatz&amp;gruppe</translation>
    </message>
    <message>
        <source>&amp;New Field</source>
        <translation>&amp;Neues Feld</translation>
    </message>
    <message>
        <source>The update file '%1' cannot be written: %2</source>
        <translation>Die Änderungsdatei '%1' kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The changes are recorded in %1.</source>
        <translation>Die Änderungen sind in %1 festgehalten.</translation>
    </message>
    <message>
        <source>The update file cannot be written: %1</source>
        <translation>Die Änderungsdatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>'%1' is an Access file: the change is recorded in the update file %2, but Codework does not change Access files.</source>
        <translation>'%1' ist eine Access-Datei: Die Änderung ist in der Änderungsdatei %2 festgehalten, aber Codework ändert keine Access-Dateien.</translation>
    </message>
    <message>
        <source>Recordset Name:</source>
        <translation>Name der Datensatzgruppe:</translation>
    </message>
    <message>
        <source>No table is open: open a database file and a table on the first tab first.</source>
        <translation>Keine Tabelle ist geöffnet: Öffnen Sie zuerst auf der ersten Registerkarte eine Datenbankdatei und eine Tabelle.</translation>
    </message>
    <message>
        <source>New Field</source>
        <translation>Neues Feld</translation>
    </message>
    <message>
        <source>Write changes</source>
        <translation>Änderungen schreiben</translation>
    </message>
    <message>
        <source>No database is open: open a database file on the first tab first.</source>
        <translation>Keine Datenbank ist geöffnet: Öffnen Sie zuerst auf der ersten Registerkarte eine Datenbankdatei.</translation>
    </message>
    <message>
        <source>A new table needs a name.</source>
        <translation>Eine neue Tabelle braucht einen Namen.</translation>
    </message>
    <message>
        <source>The size '%1' is not a whole number.</source>
        <translation>Die Größe '%1' ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>A field needs a name.</source>
        <translation>Ein Feld braucht einen Namen.</translation>
    </message>
    <message>
        <source>End Recordset</source>
        <translation>Datensatzgruppe abschließen</translation>
    </message>
    <message>
        <source>Write the new table's name to the file first.</source>
        <translation>Schreiben Sie zuerst den Namen der neuen Tabelle in die Datei.</translation>
    </message>
</context>
<context>
    <name>frmMaint</name>
    <message>
        <source>Repair Database</source>
        <translation>Datenbank reparieren</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <source>Compacted Databases</source>
        <translation>Komprimierte Datenbanken</translation>
    </message>
    <message>
        <source>Result / Errors</source>
        <translation>Ergebnis / Fehler</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Processing:</source>
        <translation>In Arbeit:</translation>
    </message>
    <message>
        <source>Compacting: </source>
        <translation>Komprimiere: </translation>
    </message>
    <message>
        <source>Compact OK: </source>
        <translation>Komprimiert: </translation>
    </message>
    <message>
        <source>Before: %1  -  After: %2</source>
        <translation>Vorher: %1  -  Nachher: %2</translation>
    </message>
    <message>
        <source>Error Compacting: </source>
        <translation>Fehler beim Komprimieren: </translation>
    </message>
    <message>
        <source>Finished sucessful operation</source>
        <translation>Erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Finished operation - found %1 errors !! The logfile %2 could not be written: %3</source>
        <translation>Abgeschlossen - %1 Fehler gefunden! Die Protokolldatei %2 konnte nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Finished operation - found %1 errors !! See logfile: %2</source>
        <translation>Abgeschlossen - %1 Fehler gefunden! Siehe Protokolldatei: %2</translation>
    </message>
    <message>
        <source>The program's database is on the server %1, which keeps its backups (pg_dump) and its space; it is not compacted here. Database files in the folders below can still be compacted.</source>
        <translation>Die Datenbank des Programms liegt auf dem Server %1, der ihre Sicherungen (pg_dump) und ihren Platz verwaltet; sie wird hier nicht komprimiert. Datenbankdateien in den Ordnern unten können weiterhin komprimiert werden.</translation>
    </message>
</context>
<context>
    <name>frmPrintDB</name>
    <message>
        <source>Database Fields</source>
        <translation>Datenbankfelder</translation>
    </message>
    <message>
        <source>Database Files in:</source>
        <translation>Datenbankdateien in:</translation>
    </message>
    <message>
        <source>Show/ Print Fields</source>
        <translation>Felder zeigen/drucken</translation>
    </message>
    <message>
        <source>New Recordset / Fields</source>
        <translation>Neue Datensatzgruppe / Felder</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>&amp;Alle drucken</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Printer &amp;Set-Up</source>
        <translation>Drucker ein&amp;richten</translation>
    </message>
    <message>
        <source>&amp;Copy Text</source>
        <translation>Text &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>MS Word</source>
        <translation>MS Word</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Change File List</source>
        <translation>Dateiliste wechseln</translation>
    </message>
    <message>
        <source>Open database</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <source>Reading the table definitions…</source>
        <translation>Die Tabellendefinitionen werden gelesen…</translation>
    </message>
    <message>
        <source>There is no table to open: choose a database file first.</source>
        <translation>Es gibt keine Tabelle zum Öffnen: Wählen Sie zuerst eine Datenbankdatei.</translation>
    </message>
    <message>
        <source>Open recordset</source>
        <translation>Datensatzgruppe öffnen</translation>
    </message>
    <message>
        <source>Printing Finished !!</source>
        <translation>Druck abgeschlossen!</translation>
    </message>
    <message>
        <source>Finished: the document is written to
%1</source>
        <translation>Fertig: Das Dokument ist geschrieben nach
%1</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>No table is open: open a table first, then print.</source>
        <translation>Keine Tabelle ist geöffnet: Öffnen Sie zuerst eine Tabelle, dann drucken Sie.</translation>
    </message>
    <message>
        <source>table definition</source>
        <translation>Tabellendefinition</translation>
    </message>
    <message>
        <source>No database is open: choose a database file first.</source>
        <translation>Keine Datenbank ist geöffnet: Wählen Sie zuerst eine Datenbankdatei.</translation>
    </message>
    <message>
        <source>table definitions</source>
        <translation>Tabellendefinitionen</translation>
    </message>
</context>
</TS>
