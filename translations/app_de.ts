<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Programmstunden</translation>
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
        <translation>Zahlungsbedingungen</translation>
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
        <translation>Datenbank reparieren</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Resource with identifier &apos;%1&apos; not found.</source>
        <translation>Die Ressource mit der Kennung &apos;%1&apos; wurde nicht gefunden.</translation>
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
</context>
</TS>
