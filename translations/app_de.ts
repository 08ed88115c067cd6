<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessFileImport</name>
    <message>
        <source>Reading the Access database's tables…</source>
        <translation>Die Tabellen der Access-Datenbank werden gelesen…</translation>
    </message>
    <message>
        <source>'%1' is an Access database of the older program.

Import it into a new file? The Access file is kept, unchanged, as '%2'.</source>
        <translation>'%1' ist eine Access-Datenbank des älteren Programms.

In eine neue Datei importieren? Die Access-Datei bleibt unverändert als '%2' erhalten.</translation>
    </message>
    <message>
        <source>'%1' is an Access database, but not one of the older program: none of its tables is one of Codework's.

Import it into a new file? Its tables are brought across as they are, beside the tables of a new database; the Access file is kept, unchanged, as '%2'.</source>
        <translation>'%1' ist eine Access-Datenbank, aber nicht eine des älteren Programms: Keine ihrer Tabellen gehört zu Codework.

In eine neue Datei importieren? Ihre Tabellen werden unverändert neben die Tabellen einer neuen Datenbank übernommen; die Access-Datei bleibt unverändert als '%2' erhalten.</translation>
    </message>
    <message>
        <source>The database file '%1' is an Access database; it was not imported.</source>
        <translation>Die Datenbankdatei '%1' ist eine Access-Datenbank; sie wurde nicht importiert.</translation>
    </message>
    <message>
        <source>'%1' exists already; the Access file cannot be kept under that name. Move it away and start again.</source>
        <translation>'%1' existiert bereits; die Access-Datei kann nicht unter diesem Namen aufbewahrt werden. Verschieben Sie sie und beginnen Sie erneut.</translation>
    </message>
    <message>
        <source>Reading the Access database…</source>
        <translation>Die Access-Datenbank wird gelesen…</translation>
    </message>
    <message>
        <source>Importing table '%1'…</source>
        <translation>Tabelle '%1' wird importiert…</translation>
    </message>
    <message>
        <source>'%1' cannot be renamed to '%2': %3</source>
        <translation>'%1' kann nicht in '%2' umbenannt werden: %3</translation>
    </message>
    <message>
        <source>The Access database was imported; it is kept as '%1'.

%2</source>
        <translation>Die Access-Datenbank wurde importiert; sie bleibt als '%1' erhalten.

%2</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be written as a PNG picture.</source>
        <translation>%1 konnte nicht als PNG-Bild geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ChildWindow</name>
    <message>
        <source>%1 could not be saved:

%2

Keep the window open to correct them? No closes it, and the changes are lost.</source>
        <translation>%1 konnte nicht gespeichert werden:

%2

Das Fenster offen lassen, um es zu korrigieren? Nein schließt es, und die Änderungen gehen verloren.</translation>
    </message>
</context>
<context>
    <name>DailyBackup</name>
    <message>
        <source>Today's backup %1 is damaged, as the database is: the older copies are kept. Repair the database with the database tools.</source>
        <translation>Die heutige Sicherung %1 ist beschädigt, wie die Datenbank: Die älteren Kopien bleiben erhalten. Reparieren Sie die Datenbank mit den Datenbankwerkzeugen.</translation>
    </message>
    <message>
        <source>Today's backup: %1</source>
        <translation>Heutige Sicherung: %1</translation>
    </message>
    <message>
        <source>No backup today. %1</source>
        <translation>Heute keine Sicherung. %1</translation>
    </message>
</context>
<context>
    <name>DataLocation</name>
    <message>
        <source>%1, last changed %2%3</source>
        <translation>%1, zuletzt geändert %2%3</translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (beschädigt)</translation>
    </message>
    <message>
        <source>The database file '%1' is missing. Beside it lie only damaged copies of it:

%2

None was restored and no new database was made. Repair a copy with the database tools and put it in the file's place.</source>
        <translation>Die Datenbankdatei '%1' fehlt. Daneben liegen nur beschädigte Kopien davon:

%2

Keine wurde wiederhergestellt und keine neue Datenbank angelegt. Reparieren Sie eine Kopie mit den Datenbankwerkzeugen und legen Sie sie an die Stelle der Datei.</translation>
    </message>
    <message>
        <source>The database file '%1' is missing. Beside it lie these copies of it:

%2

Restore the newest sound copy, '%3'?

No ends Codework and changes nothing. To start with a new, empty database instead, move the copies away first.</source>
        <translation>Die Datenbankdatei '%1' fehlt. Daneben liegen diese Kopien davon:

%2

Die neueste unbeschädigte Kopie '%3' wiederherstellen?

Nein beendet Codework und ändert nichts. Um stattdessen mit einer neuen, leeren Datenbank zu beginnen, verschieben Sie zuerst die Kopien.</translation>
    </message>
    <message>
        <source>The database file '%1' is missing; nothing was restored.</source>
        <translation>Die Datenbankdatei '%1' fehlt; nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>The database '%1' was restored from '%2' (last changed %3).</source>
        <translation>Die Datenbank '%1' wurde aus '%2' wiederhergestellt (zuletzt geändert %3).</translation>
    </message>
    <message>
        <source>The data folder '%1' could not be created. Make sure that its parent folder exists and that you may write to it, or start Codework with --database FILE.</source>
        <translation>Der Datenordner '%1' konnte nicht angelegt werden. Stellen Sie sicher, dass sein übergeordneter Ordner existiert und Sie darin schreiben dürfen, oder starten Sie Codework mit --database DATEI.</translation>
    </message>
    <message>
        <source>A new database could not be written to '%1': %2</source>
        <translation>Eine neue Datenbank konnte nicht nach '%1' geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The server's: back the database up with the server's own tools (pg_dump). The program makes no daily copy of it and does not compact or check it.</source>
        <translation>Die des Servers: Sichern Sie die Datenbank mit den Werkzeugen des Servers (pg_dump). Das Programm legt keine tägliche Kopie an und komprimiert oder prüft sie nicht.</translation>
    </message>
    <message>
        <source>A copy each day before the first change, kept in %1.</source>
        <translation>Jeden Tag eine Kopie vor der ersten Änderung, aufbewahrt in %1.</translation>
    </message>
</context>
<context>
    <name>DocumentFeedback</name>
    <message>
        <source>The %1 was written to %2 and opened.</source>
        <translation>Dokument „%1“ wurde nach %2 geschrieben und geöffnet.</translation>
    </message>
    <message>
        <source>The %1 was written to %2.</source>
        <translation>Dokument „%1“ wurde nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>The %1 was written to
%2

No program on this computer opened it. Open it from there with a word processor (LibreOffice Writer, for example) to read or print it.</source>
        <translation>Dokument „%1“ wurde geschrieben nach
%2

Kein Programm auf diesem Computer hat es geöffnet. Öffnen Sie es dort mit einer Textverarbeitung (zum Beispiel LibreOffice Writer), um es zu lesen oder zu drucken.</translation>
    </message>
    <message>
        <source>The %1 was written without all of its steps: %2</source>
        <translation>Dokument „%1“ wurde nicht mit allen Schritten geschrieben: %2</translation>
    </message>
    <message>
        <source>the word processor made no document.</source>
        <translation>die Textverarbeitung hat kein Dokument erstellt.</translation>
    </message>
    <message>
        <source>No %1 was written: %2</source>
        <translation>Dokument „%1“ wurde nicht geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>EInvoiceFormat</name>
    <message>
        <source>a GLN has 13 digits, the last a check digit</source>
        <translation>eine GLN hat 13 Ziffern, die letzte eine Prüfziffer</translation>
    </message>
    <message>
        <source>a CVR number has 8 digits</source>
        <translation>eine CVR-Nummer hat 8 Ziffern</translation>
    </message>
    <message>
        <source>a Norwegian organisation number has 9 digits, the last a check digit</source>
        <translation>eine norwegische Organisationsnummer hat 9 Ziffern, die letzte eine Prüfziffer</translation>
    </message>
    <message>
        <source>a Belgian enterprise number has 10 digits, the last two a check number</source>
        <translation>eine belgische Unternehmensnummer hat 10 Ziffern, die letzten zwei eine Prüfzahl</translation>
    </message>
    <message>
        <source>an e-mail address has the form name@domain.example</source>
        <translation>eine E-Mail-Adresse hat die Form name@domain.example</translation>
    </message>
</context>
<context>
    <name>ExportFileName</name>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 gibt es bereits. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>IdentifierScheme</name>
    <message>
        <source>Danish CVR number</source>
        <translation>Dänische CVR-Nummer</translation>
    </message>
    <message>
        <source>GLN (Global Location Number)</source>
        <translation>GLN (Global Location Number)</translation>
    </message>
    <message>
        <source>German VAT number</source>
        <translation>Deutsche USt-IdNr.</translation>
    </message>
    <message>
        <source>Leitweg-ID (German public buyers)</source>
        <translation>Leitweg-ID (öffentliche Auftraggeber in Deutschland)</translation>
    </message>
    <message>
        <source>Belgian enterprise number</source>
        <translation>Belgische Unternehmensnummer</translation>
    </message>
    <message>
        <source>Norwegian organisation number</source>
        <translation>Norwegische Organisationsnummer</translation>
    </message>
    <message>
        <source>Swedish organisation number</source>
        <translation>Schwedische Organisationsnummer</translation>
    </message>
    <message>
        <source>Dutch Chamber of Commerce number</source>
        <translation>Niederländische Handelskammernummer (KvK)</translation>
    </message>
    <message>
        <source>Dutch OIN</source>
        <translation>Niederländische OIN</translation>
    </message>
    <message>
        <source>Finnish business ID</source>
        <translation>Finnische Unternehmenskennung</translation>
    </message>
    <message>
        <source>French SIRET</source>
        <translation>Französische SIRET</translation>
    </message>
    <message>
        <source>French SIRENE</source>
        <translation>Französische SIRENE</translation>
    </message>
    <message>
        <source>DUNS number</source>
        <translation>DUNS-Nummer</translation>
    </message>
    <message>
        <source>Legal Entity Identifier (LEI)</source>
        <translation>Legal Entity Identifier (LEI)</translation>
    </message>
    <message>
        <source>Austrian VAT number</source>
        <translation>Österreichische UID-Nummer</translation>
    </message>
    <message>
        <source>Belgian VAT number</source>
        <translation>Belgische USt-IdNr.</translation>
    </message>
    <message>
        <source>French VAT number</source>
        <translation>Französische USt-IdNr.</translation>
    </message>
    <message>
        <source>Dutch VAT number</source>
        <translation>Niederländische USt-IdNr.</translation>
    </message>
    <message>
        <source>United Kingdom VAT number</source>
        <translation>Britische USt-IdNr.</translation>
    </message>
    <message>
        <source>E-mail address (not in the Peppol network)</source>
        <translation>E-Mail-Adresse (nicht im Peppol-Netz)</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Code Snippets</source>
        <translation>Codeschnipsel</translation>
    </message>
    <message>
        <source>Code Types</source>
        <translation>Codearten</translation>
    </message>
    <message>
        <source>Codework</source>
        <translation>Codework</translation>
    </message>
    <message>
        <source>Program Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Invoice Text</source>
        <translation>Rechnungstexte</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungsziele</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeit</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Kennwörter</translation>
    </message>
    <message>
        <source>Database Fields</source>
        <translation>Datenbankfelder</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Reparatur</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Angebote</translation>
    </message>
</context>
<context>
    <name>NumberBox</name>
    <message>
        <source>a percentage from 0 to 100</source>
        <translation>ein Prozentsatz von 0 bis 100</translation>
    </message>
    <message>
        <source>an amount of 0 or more</source>
        <translation>ein Betrag ab 0</translation>
    </message>
    <message>
        <source>a whole number of days from 0 to 32767</source>
        <translation>eine ganze Zahl von Tagen von 0 bis 32767</translation>
    </message>
    <message>
        <source>a whole number from 1 to 2147483647</source>
        <translation>eine ganze Zahl von 1 bis 2147483647</translation>
    </message>
    <message>
        <source>%1 "%2" is not %3.</source>
        <translation>%1 „%2“ ist nicht %3.</translation>
    </message>
</context>
<context>
    <name>PassphraseDialog</name>
    <message>
        <source>Weak: use more words or characters.</source>
        <translation>Schwach: Verwenden Sie mehr Wörter oder Zeichen.</translation>
    </message>
    <message>
        <source>Fair: a few more words would make it hard to guess.</source>
        <translation>Mittel: Ein paar Wörter mehr machen sie schwer zu erraten.</translation>
    </message>
    <message>
        <source>Good.</source>
        <translation>Gut.</translation>
    </message>
    <message>
        <source>Strong.</source>
        <translation>Stark.</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>Passphrase ändern</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Kennwörter</translation>
    </message>
    <message>
        <source>Type the passphrase of the notebook.</source>
        <translation>Geben Sie die Passphrase des Notizbuchs ein.</translation>
    </message>
    <message>
        <source>Choose a passphrase for the notebook. Its notes are kept encrypted under it; without it they cannot be read.</source>
        <translation>Wählen Sie eine Passphrase für das Notizbuch. Seine Notizen werden damit verschlüsselt aufbewahrt; ohne sie lassen sie sich nicht lesen.</translation>
    </message>
    <message>
        <source>Type the new passphrase of the notebook.</source>
        <translation>Geben Sie die neue Passphrase des Notizbuchs ein.</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>Once more:</source>
        <translation>Noch einmal:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source> The two do not agree.</source>
        <translation> Die beiden stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>PdfCopy</name>
    <message>
        <source>The %1 was written to
%2

No PDF copy was made: %3 Install LibreOffice Writer to get a PDF copy beside every %1.</source>
        <translation>Dokument (%1) wurde geschrieben nach
%2

Es wurde keine PDF-Kopie erstellt: %3 LibreOffice Writer installieren, um neben jedem Dokument (%1) eine PDF-Kopie zu erhalten.</translation>
    </message>
    <message>
        <source>Making a PDF copy of the %1…</source>
        <translation>PDF-Kopie wird erstellt (%1)…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The %1 was written to %2; no PDF copy was made: %3</source>
        <translation>Dokument (%1) wurde nach %2 geschrieben; keine PDF-Kopie erstellt: %3</translation>
    </message>
    <message>
        <source>The %1 was written to %2, its PDF copy to %3.</source>
        <translation>Dokument (%1) wurde nach %2 geschrieben, seine PDF-Kopie nach %3.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <source>The picture on the clipboard could not be stored.</source>
        <translation>Das Bild aus der Zwischenablage konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>"%1" could not be read as a picture (%2).</source>
        <translation>„%1“ konnte nicht als Bild gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The picture could not be stored.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Pictures (%1);;PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp);;PCX (*.pcx);;All files (*)</source>
        <translation>Bilder (%1);;PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp);;PCX (*.pcx);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>PrinterDocument</name>
    <message>
        <source>The printer "%1" does not take the document. Check that it is switched on and connected, or choose another printer.</source>
        <translation>Der Drucker „%1“ nimmt das Dokument nicht an. Prüfen Sie, ob er eingeschaltet und angeschlossen ist, oder wählen Sie einen anderen Drucker.</translation>
    </message>
    <message>
        <source>The printer did not start a new page.</source>
        <translation>Der Drucker hat keine neue Seite begonnen.</translation>
    </message>
    <message>
        <source>The printer did not take the end of the document.</source>
        <translation>Der Drucker hat das Ende des Dokuments nicht angenommen.</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Add a printer in the system's printer settings, then print again.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet. Fügen Sie in den Druckereinstellungen des Systems einen Drucker hinzu und drucken Sie erneut.</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Item not found in this collection: no field '%1'.</source>
        <translation>Element in dieser Auflistung nicht gefunden: kein Feld '%1'.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Kein gültiges Lesezeichen.</translation>
    </message>
    <message>
        <source>No entry is selected.</source>
        <translation>Kein Eintrag ist ausgewählt.</translation>
    </message>
</context>
<context>
    <name>RecordWalk</name>
    <message>
        <source>Item not found in this collection: the recordset '%1' has no field '%2'.</source>
        <translation>Element in dieser Auflistung nicht gefunden: Die Datensatzgruppe '%1' hat kein Feld '%2'.</translation>
    </message>
</context>
<context>
    <name>TableGridWindow</name>
    <message>
        <source>Load Form</source>
        <translation>Fenster laden</translation>
    </message>
    <message>
        <source>1 row deleted from %1.</source>
        <translation>1 Zeile aus %1 gelöscht.</translation>
    </message>
    <message>
        <source>%1 rows deleted from %2.</source>
        <translation>%1 Zeilen aus %2 gelöscht.</translation>
    </message>
</context>
<context>
    <name>WorkWithProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
</context>
<context>
    <name>frmEmail</name>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Send this mail</source>
        <translation>Diese E-Mail senden</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Dateien: %1</translation>
    </message>
    <message>
        <source>Close the mail without sending it? What was typed into it is lost.</source>
        <translation>Die E-Mail schließen, ohne sie zu senden? Was darin geschrieben wurde, geht verloren.</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>The signature cannot be read from the company record: %1</source>
        <translation>Die Signatur kann nicht aus den Firmendaten gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2): the mail was not sent.</source>
        <translation>Die Datei %1 kann nicht gelesen werden (%2): Die E-Mail wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>The mail was sent, but it could not be written to the mail log: %1</source>
        <translation>Die E-Mail wurde gesendet, konnte aber nicht ins E-Mail-Protokoll geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Mail sent to %1</source>
        <translation>E-Mail an %1 gesendet</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Resource with identifier '%1' not found.</source>
        <translation>Die Ressource mit der Kennung '%1' wurde nicht gefunden.</translation>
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
        <translation>Navigation (F6): Pfeiltasten wählen einen Eintrag, Eingabe öffnet ihn, Bild auf und Bild ab wechseln die Gruppe</translation>
    </message>
    <message>
        <source>Codework - %1</source>
        <translation>Codework - %1</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Dateien</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Mail Settings...</source>
        <translation>E-Mail-Einstellungen...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Mich.</source>
        <translation>&amp;Sonstiges</translation>
    </message>
    <message>
        <source>Key ASCII</source>
        <translation>Tastencodes</translation>
    </message>
    <message>
        <source>Computer Password</source>
        <translation>Computer-Kennwort</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Go to the navigation bar</source>
        <translation>Zur Navigationsleiste</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open the documents folder</source>
        <translation>Dokumentenordner öffnen</translation>
    </message>
    <message>
        <source>Open the folder the document was written to (Ctrl+Shift+O)</source>
        <translation>Den Ordner öffnen, in den das Dokument geschrieben wurde (Strg+Umschalt+O)</translation>
    </message>
    <message>
        <source>No program on this computer opened the folder %1.</source>
        <translation>Kein Programm auf diesem Computer hat den Ordner %1 geöffnet.</translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation>FESTST</translation>
    </message>
    <message>
        <source>The database file '%1' is damaged. The engine reports:

%2

What you enter now may be lost. Close Codework, keep a copy of the file, and repair it with the database tools (compaction), or restore it from one of the daily copies in '%3'.</source>
        <translation>Die Datenbankdatei '%1' ist beschädigt. Die Datenbank meldet:

%2

Was Sie jetzt eingeben, kann verloren gehen. Schließen Sie Codework, bewahren Sie eine Kopie der Datei auf und reparieren Sie sie mit den Datenbankwerkzeugen (Komprimieren), oder stellen Sie sie aus einer der täglichen Kopien in '%3' wieder her.</translation>
    </message>
    <message>
        <source>Recurring &amp;Plans...</source>
        <translation>Wiederkehrende &amp;Pläne...</translation>
    </message>
</context>
<context>
    <name>frmMailSettings</name>
    <message>
        <source>Mail Settings</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>A mail command on this computer (sendmail, msmtp)</source>
        <translation>Ein E-Mail-Befehl auf diesem Computer (sendmail, msmtp)</translation>
    </message>
    <message>
        <source>An SMTP server</source>
        <translation>Einen SMTP-Server</translation>
    </message>
    <message>
        <source>The command reads the whole mail, recipients included, on its input. "sendmail -t -oi" works with any mail server program installed here, and with msmtp once it is set up in ~/.msmtprc.</source>
        <translation>Der Befehl liest die ganze E-Mail samt Empfängern von seiner Eingabe. „sendmail -t -oi“ funktioniert mit jedem hier installierten Mailserver-Programm und mit msmtp, sobald es in ~/.msmtprc eingerichtet ist.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS (meist Port 587)</translation>
    </message>
    <message>
        <source>TLS from the start (usually port 465)</source>
        <translation>TLS von Anfang an (meist Port 465)</translation>
    </message>
    <message>
        <source>empty: no log-in</source>
        <translation>leer: keine Anmeldung</translation>
    </message>
    <message>
        <source>kept in the keyring</source>
        <translation>im Schlüsselbund aufbewahrt</translation>
    </message>
    <message>
        <source>optional, for example: pass show mail/office</source>
        <translation>optional, zum Beispiel: pass show mail/office</translation>
    </message>
    <message>
        <source>With Encryption "None" the user name and the password cross the network readable by anyone on the way. Choose STARTTLS or TLS.</source>
        <translation>Mit Verschlüsselung „Keine“ gehen Benutzername und Kennwort für jeden auf dem Weg lesbar durchs Netz. Wählen Sie STARTTLS oder TLS.</translation>
    </message>
    <message>
        <source>empty: the company's address (Files, User)</source>
        <translation>leer: die Adresse der Firma (Dateien, Firma)</translation>
    </message>
    <message>
        <source>where the test mail goes</source>
        <translation>wohin die Test-E-Mail geht</translation>
    </message>
    <message>
        <source>Send mail through:</source>
        <translation>E-Mail senden über:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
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
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Password command:</source>
        <translation>Kennwortbefehl:</translation>
    </message>
    <message>
        <source>Sender address:</source>
        <translation>Absenderadresse:</translation>
    </message>
    <message>
        <source>Test mail to:</source>
        <translation>Test-E-Mail an:</translation>
    </message>
    <message>
        <source>Send a &amp;test mail</source>
        <translation>&amp;Test-E-Mail senden</translation>
    </message>
    <message>
        <source>The password is kept in the desktop keyring, never in a file. Instead, a password command can give it (what it prints is the password; it runs without a shell), or the environment variable %1.</source>
        <translation>Das Kennwort wird im Schlüsselbund des Desktops aufbewahrt, nie in einer Datei. Stattdessen kann es ein Kennwortbefehl liefern (was er ausgibt, ist das Kennwort; er läuft ohne Shell), oder die Umgebungsvariable %1.</translation>
    </message>
    <message>
        <source>for the test mail only: no keyring here</source>
        <translation>nur für die Test-E-Mail: hier kein Schlüsselbund</translation>
    </message>
    <message>
        <source>Codework test mail</source>
        <translation>Codework-Test-E-Mail</translation>
    </message>
    <message>
        <source>This test mail shows that Codework can send mail with these settings.</source>
        <translation>Diese Test-E-Mail zeigt, dass Codework mit diesen Einstellungen E-Mails senden kann.</translation>
    </message>
    <message>
        <source>The test mail to %1 has left. If it does not arrive, look in the recipient's spam folder.</source>
        <translation>Die Test-E-Mail an %1 ist unterwegs. Wenn sie nicht ankommt, sehen Sie im Spam-Ordner des Empfängers nach.</translation>
    </message>
    <message>
        <source>The test mail was not sent.

%1</source>
        <translation>Die Test-E-Mail wurde nicht gesendet.

%1</translation>
    </message>
    <message>
        <source>With Encryption "None" the user name and the password cross the network readable by anyone on the way. Most servers offer STARTTLS (port 587) or TLS (port 465).

Save the settings without encryption all the same?</source>
        <translation>Mit Verschlüsselung „Keine“ gehen Benutzername und Kennwort für jeden auf dem Weg lesbar durchs Netz. Die meisten Server bieten STARTTLS (Port 587) oder TLS (Port 465).

Die Einstellungen trotzdem ohne Verschlüsselung speichern?</translation>
    </message>
    <message>
        <source>The settings are saved, but the password was not kept. %1</source>
        <translation>Die Einstellungen sind gespeichert, aber das Kennwort wurde nicht aufbewahrt. %1</translation>
    </message>
</context>
</TS>
