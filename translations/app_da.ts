<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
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
        <translation>Betalingsbetingelser</translation>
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
        <translation>Reparer database</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Resource with identifier &apos;%1&apos; not found.</source>
        <translation>Ressourcen med id &apos;%1&apos; blev ikke fundet.</translation>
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
</context>
</TS>
