<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Columns</name>
    <message>
        <source>CodeType</source>
        <translation>Codeart</translation>
    </message>
</context>
<context>
    <name>ReferringRows</name>
    <message>
        <source>snippet</source>
        <translation>Codeschnipsel</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>Codeschnipsel</translation>
    </message>
</context>
<context>
    <name>SnippetSearch</name>
    <message>
        <source>The snippets have no title or code column.</source>
        <translation>Die Codeschnipsel haben keine Titel- oder Codespalte.</translation>
    </message>
</context>
<context>
    <name>SnippetStore</name>
    <message>
        <source>The code type &apos;%1&apos; was not deleted: %2 still use it. Rename the type instead, or give those snippets another type first.</source>
        <translation>Die Codeart &apos;%1&apos; wurde nicht gelöscht: %2 verwenden sie noch. Benennen Sie die Art stattdessen um, oder geben Sie diesen Codeschnipseln zuerst eine andere Art.</translation>
    </message>
    <message>
        <source>The code type &apos;%1&apos; was not deleted: %2 still uses it. Rename the type instead, or give those snippets another type first.</source>
        <translation>Die Codeart &apos;%1&apos; wurde nicht gelöscht: %2 verwendet sie noch. Benennen Sie die Art stattdessen um, oder geben Sie diesen Codeschnipseln zuerst eine andere Art.</translation>
    </message>
</context>
<context>
    <name>frmCodeSnippets</name>
    <message>
        <source>Code Snippets</source>
        <translation>Codeschnipsel</translation>
    </message>
    <message>
        <source>Form Load</source>
        <translation>Fenster laden</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Datensätze: %1</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Code Type</source>
        <translation>Codeart</translation>
    </message>
    <message>
        <source>Code Text</source>
        <translation>Codetext</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search for codesnippets</source>
        <translation>Codeschnipsel suchen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Snippets</source>
        <translation>Codeschnipsel drucken</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Code Snippet</source>
        <translation>Neuer Codeschnipsel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Code Snippet to the Clipboard</source>
        <translation>Codeschnipsel in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Code Snippet</source>
        <translation>Codeschnipsel löschen</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete this Code Snippet ?</source>
        <translation>Wollen Sie diesen Codeschnipsel wirklich löschen?</translation>
    </message>
    <message>
        <source>Printed &quot;%1&quot;.</source>
        <translation>„%1“ gedruckt.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>frmCodeType</name>
    <message>
        <source>Code Types</source>
        <translation>Codearten</translation>
    </message>
    <message>
        <source>Form Load</source>
        <translation>Fenster laden</translation>
    </message>
</context>
<context>
    <name>frmSearchCode</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search String:</source>
        <translation>Suchtext:</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Search in code too</source>
        <translation>Auch im Code suchen</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Found Entries:</source>
        <translation>Gefundene Einträge:</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>Auswahl zeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
