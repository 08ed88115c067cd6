<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Columns</name>
    <message>
        <source>CodeType</source>
        <translation>Kodetype</translation>
    </message>
</context>
<context>
    <name>ReferringRows</name>
    <message>
        <source>snippet</source>
        <translation>kodestump</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>kodestumper</translation>
    </message>
</context>
<context>
    <name>SnippetSearch</name>
    <message>
        <source>The snippets have no title or code column.</source>
        <translation>Kodestumperne har ingen titel- eller kodekolonne.</translation>
    </message>
</context>
<context>
    <name>SnippetStore</name>
    <message>
        <source>The code type &apos;%1&apos; was not deleted: %2 still use it. Rename the type instead, or give those snippets another type first.</source>
        <translation>Kodetypen &apos;%1&apos; blev ikke slettet: %2 bruger den stadig. Omdøb typen i stedet, eller giv først de kodestumper en anden type.</translation>
    </message>
    <message>
        <source>The code type &apos;%1&apos; was not deleted: %2 still uses it. Rename the type instead, or give those snippets another type first.</source>
        <translation>Kodetypen &apos;%1&apos; blev ikke slettet: %2 bruger den stadig. Omdøb typen i stedet, eller giv først de kodestumper en anden type.</translation>
    </message>
</context>
<context>
    <name>frmCodeSnippets</name>
    <message>
        <source>Code Snippets</source>
        <translation>Kodestumper</translation>
    </message>
    <message>
        <source>Form Load</source>
        <translation>Indlæs vindue</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Poster: %1</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Forfatter</translation>
    </message>
    <message>
        <source>Code Type</source>
        <translation>Kodetype</translation>
    </message>
    <message>
        <source>Code Text</source>
        <translation>Kodetekst</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Search for codesnippets</source>
        <translation>Søg efter kodestumper</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Print Snippets</source>
        <translation>Udskriv kodestumper</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Code Snippet</source>
        <translation>Ny kodestump</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Copy Code Snippet to the Clipboard</source>
        <translation>Kopier kodestumpen til udklipsholderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete Code Snippet</source>
        <translation>Slet kodestump</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Slet post</translation>
    </message>
    <message>
        <source>Do you really want to delete this Code Snippet ?</source>
        <translation>Vil du virkelig slette denne kodestump?</translation>
    </message>
    <message>
        <source>Printed &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; er udskrevet.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Udskrivning</translation>
    </message>
</context>
<context>
    <name>frmCodeType</name>
    <message>
        <source>Code Types</source>
        <translation>Kodetyper</translation>
    </message>
    <message>
        <source>Form Load</source>
        <translation>Indlæs vindue</translation>
    </message>
</context>
<context>
    <name>frmSearchCode</name>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Search String:</source>
        <translation>Søgetekst:</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Start søgning</translation>
    </message>
    <message>
        <source>Search in code too</source>
        <translation>Søg også i koden</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Skeln mellem store og små bogstaver</translation>
    </message>
    <message>
        <source>Found Entries:</source>
        <translation>Fundne poster:</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>Vis valgte</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
</context>
</TS>
