<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessImport</name>
    <message>
        <source>The Access file '%1' is damaged: it is cut off (%2 bytes, not whole pages of %3 bytes).</source>
        <translation>Die Access-Datei „%1“ ist beschädigt: Sie ist abgeschnitten (%2 Bytes, keine ganzen Seiten zu %3 Bytes).</translation>
    </message>
    <message>
        <source>'%1' could not be written to the disk.</source>
        <translation>„%1“ konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>'%1' exists already; a new database is never written over an existing file.</source>
        <translation>„%1“ gibt es bereits; eine neue Datenbank überschreibt nie eine vorhandene Datei.</translation>
    </message>
    <message>
        <source>'%1' is a folder, not an Access file.</source>
        <translation>„%1“ ist ein Ordner, keine Access-Datei.</translation>
    </message>
    <message>
        <source>The Access file '%1' does not exist.</source>
        <translation>Die Access-Datei „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>The file '%1' is no Access database.</source>
        <translation>Die Datei „%1“ ist keine Access-Datenbank.</translation>
    </message>
    <message>
        <source>The import of '%1' was cancelled.</source>
        <translation>Der Import von „%1“ wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>'%1' could not be opened: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the copy is damaged</source>
        <translation>die Kopie ist beschädigt</translation>
    </message>
    <message>
        <source>'%1' could not be restored from '%2': %3</source>
        <translation>„%1“ konnte nicht aus „%2“ wiederhergestellt werden: %3</translation>
    </message>
    <message>
        <source>'%1' does not exist.</source>
        <translation>„%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>The backup folder '%1' could not be created.</source>
        <translation>Der Sicherungsordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The backup of '%1' into '%2' failed: %3</source>
        <translation>Die Sicherung von „%1“ nach „%2“ ist fehlgeschlagen: %3</translation>
    </message>
</context>
<context>
    <name>BankAccount</name>
    <message>
        <source>%1 "%2" is no IBAN: an IBAN begins with the two letters of its country and two check digits, followed by letters and digits only (DK50 0040 0440 1162 43).</source>
        <translation>%1 „%2“ ist keine IBAN: Eine IBAN beginnt mit den zwei Buchstaben ihres Landes und zwei Prüfziffern, gefolgt nur von Buchstaben und Ziffern (DE89 3704 0044 0532 0130 00).</translation>
    </message>
    <message>
        <source>%1 "%2" has %3 letters and digits; an IBAN of %4 has %5.</source>
        <translation>%1 „%2“ hat %3 Buchstaben und Ziffern; eine IBAN aus %4 hat %5.</translation>
    </message>
    <message>
        <source>%1 "%2" has %3 letters and digits; an IBAN has 15 to 34.</source>
        <translation>%1 „%2“ hat %3 Buchstaben und Ziffern; eine IBAN hat 15 bis 34.</translation>
    </message>
    <message>
        <source>%1 "%2" is no IBAN: its check digits do not hold, so a character is mistyped or two are swapped.</source>
        <translation>%1 „%2“ ist keine IBAN: Ihre Prüfziffern stimmen nicht, also ist ein Zeichen falsch getippt oder zwei sind vertauscht.</translation>
    </message>
    <message>
        <source>%1 "%2" is no BIC: a BIC has 8 or 11 letters and digits, the bank's four letters, the country's two, two for the place and the branch's three where given (DABADKKK, COBADEFFXXX).</source>
        <translation>%1 „%2“ ist keine BIC: Eine BIC hat 8 oder 11 Buchstaben und Ziffern, die vier Buchstaben der Bank, die zwei des Landes, zwei für den Ort und, falls angegeben, drei für die Filiale (DABADKKK, COBADEFFXXX).</translation>
    </message>
    <message>
        <source>%1 "%2" is no currency's ISO 4217 code; give the three letters of one, such as EUR, DKK or USD.</source>
        <translation>%1 „%2“ ist kein ISO-4217-Code einer Währung; geben Sie deren drei Buchstaben an, etwa EUR, DKK oder USD.</translation>
    </message>
</context>
<context>
    <name>Compaction</name>
    <message>
        <source>The compacted copy cannot be given the mode of '%1': %2</source>
        <translation>Die komprimierte Kopie kann nicht die Zugriffsrechte von „%1“ erhalten: %2</translation>
    </message>
    <message>
        <source>The file '%1' cannot be opened: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>'%1' is an Access file: Codework reads Access files but does not write them, so it cannot compact it.</source>
        <translation>„%1“ ist eine Access-Datei: Codework liest Access-Dateien, schreibt sie aber nicht, und kann sie daher nicht komprimieren.</translation>
    </message>
    <message>
        <source>The compacted copy cannot be written to disk: %1</source>
        <translation>Die komprimierte Kopie kann nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <source>'%1' has changes in its journal '%2' that are not yet in the file; open it once in Codework and compact it again.</source>
        <translation>„%1“ hat in seinem Journal „%2“ Änderungen, die noch nicht in der Datei stehen; öffnen Sie die Datei einmal in Codework und komprimieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>%1: database is locked (held open by %2)</source>
        <translation>%1: Die Datenbank ist gesperrt (geöffnet von %2)</translation>
    </message>
    <message>
        <source>'%1' cannot be kept as its backup '%2': %3</source>
        <translation>„%1“ kann nicht als Sicherung „%2“ aufbewahrt werden: %3</translation>
    </message>
    <message>
        <source>'%1' cannot be renamed to its backup '%2': %3</source>
        <translation>„%1“ kann nicht in die Sicherung „%2“ umbenannt werden: %3</translation>
    </message>
    <message>
        <source>The compacted copy cannot take the name '%1': %2. The database is unchanged.</source>
        <translation>Die komprimierte Kopie kann den Namen „%1“ nicht erhalten: %2. Die Datenbank ist unverändert.</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The database file '%1' could not be opened: %2</source>
        <translation>Die Datenbankdatei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database file '%1' is in use by another program. Close the file there and start Codework again.</source>
        <translation>Die Datenbankdatei „%1“ wird von einem anderen Programm verwendet. Schließen Sie die Datei dort und starten Sie Codework erneut.</translation>
    </message>
    <message>
        <source>The database file '%1' is in use by another program: %2. Close the file there and start Codework again.</source>
        <translation>Die Datenbankdatei „%1“ wird von einem anderen Programm verwendet: %2. Schließen Sie die Datei dort und starten Sie Codework erneut.</translation>
    </message>
    <message>
        <source>The database file '%1' was not found. Put the business's database there, or create a new one with codework-newdb.</source>
        <translation>Die Datenbankdatei „%1“ wurde nicht gefunden. Legen Sie die Datenbank des Unternehmens dort ab, oder erstellen Sie mit codework-newdb eine neue.</translation>
    </message>
    <message>
        <source>'%1' is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>The database file '%1' is empty: it holds no tables. Restore it from a backup or create a new one with codework-newdb.</source>
        <translation>Die Datenbankdatei „%1“ ist leer: Sie enthält keine Tabellen. Stellen Sie sie aus einer Sicherung wieder her, oder erstellen Sie mit codework-newdb eine neue.</translation>
    </message>
    <message>
        <source>The database file '%1' is read-only. Codework writes to it: make it writable and start again.</source>
        <translation>Die Datenbankdatei „%1“ ist schreibgeschützt. Codework schreibt in sie: Heben Sie den Schreibschutz auf und starten Sie erneut.</translation>
    </message>
    <message>
        <source>The folder '%1' that holds the database file '%2' is read-only. Codework keeps the journal of each change beside the file: make the folder writable (the file itself is) and start again.</source>
        <translation>Der Ordner „%1“ mit der Datenbankdatei „%2“ ist schreibgeschützt. Codework legt das Journal jeder Änderung neben der Datei ab: Heben Sie den Schreibschutz des Ordners auf (die Datei selbst ist beschreibbar) und starten Sie erneut.</translation>
    </message>
    <message>
        <source>The file '%1' cannot be read as a database: %2</source>
        <translation>Die Datei „%1“ kann nicht als Datenbank gelesen werden: %2</translation>
    </message>
    <message>
        <source>The database file '%1' can only be read, not written. Make it writable and start again.</source>
        <translation>Die Datenbankdatei „%1“ kann nur gelesen, nicht geschrieben werden. Heben Sie den Schreibschutz auf und starten Sie erneut.</translation>
    </message>
    <message>
        <source>'%1' exists already; a new database is never written over an existing file.</source>
        <translation>„%1“ gibt es bereits; eine neue Datenbank überschreibt nie eine vorhandene Datei.</translation>
    </message>
    <message>
        <source>'%1' could not be created: %2</source>
        <translation>„%1“ konnte nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>Type mismatch: '%1' is not a valid date (dd.mm.yyyy).</source>
        <translation>Falscher Wert: „%1“ ist kein gültiges Datum (TT.MM.JJJJ).</translation>
    </message>
</context>
<context>
    <name>NewFile</name>
    <message>
        <source>'%1' could not be created: %2</source>
        <translation>„%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The folder '%1' does not exist, so '%2' cannot be written there.</source>
        <translation>Den Ordner „%1“ gibt es nicht, daher kann „%2“ dort nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder '%1' is read-only, so '%2' cannot be written there. Make the folder writable, or choose another.</source>
        <translation>Der Ordner „%1“ ist schreibgeschützt, daher kann „%2“ dort nicht geschrieben werden. Heben Sie den Schreibschutz des Ordners auf, oder wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>'%1' exists already; a new database is never written over an existing file.</source>
        <translation>„%1“ gibt es bereits; eine neue Datenbank überschreibt nie eine vorhandene Datei.</translation>
    </message>
    <message>
        <source>'%1' could not be given its name: %2</source>
        <translation>„%1“ konnte seinen Namen nicht erhalten: %2</translation>
    </message>
</context>
<context>
    <name>QuoteNumber</name>
    <message>
        <source>Quote numbers: the pattern needs exactly one counter such as {NNNN} (four digits), with {YYYY} for the year where wanted, e.g. Q-{YYYY}-{NNNN}.</source>
        <translation>Angebotsnummern: Das Muster braucht genau einen Zähler wie {NNNN} (vier Stellen), mit {YYYY} für das Jahr, wo gewünscht, z. B. Q-{YYYY}-{NNNN}.</translation>
    </message>
    <message>
        <source>Quote numbers: the pattern is longer than 30 characters.</source>
        <translation>Angebotsnummern: Das Muster ist länger als 30 Zeichen.</translation>
    </message>
    <message>
        <source>Quote numbers: only {YYYY}, {YY} and a run of N such as {NNNN} go in braces.</source>
        <translation>Angebotsnummern: Nur {YYYY}, {YY} und eine Folge von N wie {NNNN} stehen in geschweiften Klammern.</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
    <message>
        <source>The table '%1' changed while it was being read.</source>
        <translation>Die Tabelle „%1“ hat sich geändert, während sie gelesen wurde.</translation>
    </message>
    <message>
        <source>The database is open read-only; nothing can be saved.</source>
        <translation>Die Datenbank ist schreibgeschützt geöffnet; es kann nichts gespeichert werden.</translation>
    </message>
    <message>
        <source>The database is open read-only; nothing can be deleted.</source>
        <translation>Die Datenbank ist schreibgeschützt geöffnet; es kann nichts gelöscht werden.</translation>
    </message>
    <message>
        <source>The record '%1' in %2 was changed by another user since it was shown here, so this change was not saved. It is shown as it now stands: make the change again if it still applies.</source>
        <translation>Der Datensatz '%1' in %2 wurde von einem anderen Benutzer geändert, seit er hier angezeigt wurde; diese Änderung wurde daher nicht gespeichert. Er wird nun so angezeigt, wie er jetzt ist: Nehmen Sie die Änderung erneut vor, wenn sie noch zutrifft.</translation>
    </message>
    <message>
        <source>What was typed: %1.</source>
        <translation>Eingegeben war: %1.</translation>
    </message>
</context>
<context>
    <name>RecurringPlans</name>
    <message>
        <source>The plan has no customer. Choose its customer in the Customer box.</source>
        <translation>Der Plan hat keinen Kunden. Wählen Sie seinen Kunden im Feld Kunde.</translation>
    </message>
    <message>
        <source>The plan has no lines, so its invoices would bill nothing. Add at least one line in the Lines grid.</source>
        <translation>Der Plan hat keine Positionen, seine Rechnungen würden also nichts berechnen. Fügen Sie in der Tabelle Positionen mindestens eine Position hinzu.</translation>
    </message>
    <message>
        <source>Line %1 of the plan has neither an item nor a text. Type what it bills in the Lines grid, or delete the line.</source>
        <translation>Position %1 des Plans hat weder eine Artikelnummer noch einen Text. Geben Sie in der Tabelle Positionen ein, was sie berechnet, oder löschen Sie die Position.</translation>
    </message>
    <message>
        <source>Line %1 of the plan has a quantity of nought. Type its quantity in the Lines grid.</source>
        <translation>Position %1 des Plans hat die Menge null. Geben Sie ihre Menge in der Tabelle Positionen ein.</translation>
    </message>
    <message>
        <source>The plan has no first date. Type the day its first period starts in the First date box as dd.mm.yyyy.</source>
        <translation>Der Plan hat kein erstes Datum. Geben Sie den Tag, an dem sein erster Zeitraum beginnt, im Feld Erstes Datum als tt.mm.jjjj ein.</translation>
    </message>
    <message>
        <source>A plan that ends after a number of invoices makes at least one. Type the number in the Invoices box.</source>
        <translation>Ein Plan, der nach einer Anzahl Rechnungen endet, erstellt mindestens eine. Geben Sie die Anzahl im Feld Rechnungen ein.</translation>
    </message>
    <message>
        <source>The plan ends on a date, but the End date box holds none. Type it as dd.mm.yyyy.</source>
        <translation>Der Plan endet an einem Datum, aber das Feld Enddatum enthält keines. Geben Sie es als tt.mm.jjjj ein.</translation>
    </message>
    <message>
        <source>The plan would end on %1, before it starts on %2. Type an end date on or after the first date in the End date box.</source>
        <translation>Der Plan würde am %1 enden, bevor er am %2 beginnt. Geben Sie im Feld Enddatum ein Datum am oder nach dem ersten Datum ein.</translation>
    </message>
    <message>
        <source>The plan is no longer in the file; another program may have deleted it. Nothing was written.</source>
        <translation>Der Plan ist nicht mehr in der Datei; ein anderes Programm hat ihn vielleicht gelöscht. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The plan has made %1 invoices already, whose periods follow from its first date and period, so these two can no longer be changed. End this plan and start a new one instead. Nothing was written.</source>
        <translation>Der Plan hat bereits %1 Rechnungen erstellt, deren Zeiträume sich aus seinem ersten Datum und seinem Zeitraum ergeben; diese beiden können daher nicht mehr geändert werden. Beenden Sie diesen Plan und beginnen Sie stattdessen einen neuen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The new plan could not be read back. Nothing was written.</source>
        <translation>Der neue Plan konnte nicht zurückgelesen werden. Es wurde nichts geschrieben.</translation>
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
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>SchemaVersion</name>
    <message>
        <source>The file '%1' is no Codework database: it lacks the tables %2. It is left as it is; start Codework with its own database, or make a new one with codework-newdb.</source>
        <translation>Die Datei „%1“ ist keine Codework-Datenbank: Ihr fehlen die Tabellen %2. Sie bleibt, wie sie ist; starten Sie Codework mit seiner eigenen Datenbank, oder erstellen Sie mit codework-newdb eine neue.</translation>
    </message>
    <message>
        <source>The database file '%1' was written by a newer Codework: its schema is version %2, and this program knows versions up to %3. The file is left as it is. Start the newer Codework, or restore a copy that this version wrote from the backups beside the file.</source>
        <translation>Die Datenbankdatei „%1“ wurde von einem neueren Codework geschrieben: Ihr Schema hat die Version %2, dieses Programm kennt Versionen bis %3. Die Datei bleibt, wie sie ist. Starten Sie das neuere Codework, oder stellen Sie aus den Sicherungen neben der Datei eine Kopie wieder her, die diese Version geschrieben hat.</translation>
    </message>
    <message>
        <source>The database file '%1' could not be brought up to the schema of this program (version %2): step %3, %4, failed. The file is left as it was. %5</source>
        <translation>Die Datenbankdatei „%1“ konnte nicht auf das Schema dieses Programms (Version %2) gebracht werden: Schritt %3, %4, ist fehlgeschlagen. Die Datei bleibt, wie sie war. %5</translation>
    </message>
</context>
<context>
    <name>ServerEngine</name>
    <message>
        <source>The connection to the database server failed: %1</source>
        <translation>Die Verbindung zum Datenbankserver ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Another user of the database server holds what this change needs; the change was not saved. Try again in a moment.</source>
        <translation>Ein anderer Benutzer des Datenbankservers hält, was diese Änderung braucht; die Änderung wurde nicht gespeichert. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The database server '%1' could not be reached: %2%3</source>
        <translation>Der Datenbankserver „%1“ war nicht erreichbar: %2%3</translation>
    </message>
    <message>
        <source> Put its password into ~/.pgpass, or give it when Codework asks.</source>
        <translation> Tragen Sie sein Passwort in ~/.pgpass ein, oder geben Sie es ein, wenn Codework danach fragt.</translation>
    </message>
</context>
<context>
    <name>TableCatalogue</name>
    <message>
        <source>The file '%1' cannot be opened: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The Access reader '%1' cannot be started: %2</source>
        <translation>Das Leseprogramm für Access-Dateien „%1“ kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Reading the Access file '%1' was cancelled.</source>
        <translation>Das Lesen der Access-Datei „%1“ wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The Access file '%1' is damaged: reading it went round in circles (the reader reports "%2").</source>
        <translation>Die Access-Datei „%1“ ist beschädigt: Das Lesen drehte sich im Kreis (das Leseprogramm meldet „%2“).</translation>
    </message>
    <message>
        <source>The Access file '%1' cannot be read: it is damaged.</source>
        <translation>Die Access-Datei „%1“ kann nicht gelesen werden: Sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The Access file '%1' is damaged: reading it failed.</source>
        <translation>Die Access-Datei „%1“ ist beschädigt: Das Lesen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The Access file '%1' cannot be read: %2</source>
        <translation>Die Access-Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is damaged.</source>
        <translation>Sie ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>TypedNumber</name>
    <message>
        <source>Numbers are typed here with "%1" before the decimals and without thousands separators, e.g. 1500 or %2.</source>
        <translation>Zahlen werden hier mit „%1“ vor den Nachkommastellen und ohne Tausendertrennzeichen eingegeben, z. B. 1500 oder %2.</translation>
    </message>
</context>
</TS>
