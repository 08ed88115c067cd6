<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>frmAbout</name>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>This program is created by %1</source>
        <translation>Dette program er lavet af %1</translation>
    </message>
    <message>
        <source>E-Mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>URL: %1</source>
        <translation>URL: %1</translation>
    </message>
    <message>
        <source>Please feel free to use the source code at your wish</source>
        <translation>Du må frit bruge kildekoden, som du ønsker</translation>
    </message>
    <message>
        <source>Write a mail to the author</source>
        <translation>Skriv en e-mail til forfatteren</translation>
    </message>
    <message>
        <source>Open the author's web site</source>
        <translation>Åbn forfatterens websted</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmKeyAscii</name>
    <message>
        <source>Show keyboard combinations</source>
        <translation>Vis tastekombinationer</translation>
    </message>
    <message>
        <source>Press a key.</source>
        <translation>Tryk på en tast.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>The ASCII combination is: %1</source>
        <translation>ASCII-koden er: %1</translation>
    </message>
</context>
<context>
    <name>frmPasword</name>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>The user name on this computer is:</source>
        <translation>Brugernavnet på denne computer er:</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(ukendt)</translation>
    </message>
</context>
<context>
    <name>frmUser</name>
    <message>
        <source>Quote Numbers:</source>
        <translation>Tilbudsnumre:</translation>
    </message>
    <message>
        <source>How quotes are numbered: {YYYY} is the year, {NNNN} the counter (four digits), which starts at 1 each year, e.g. Q-{YYYY}-{NNNN} gives Q-2027-0001</source>
        <translation>Hvordan tilbud nummereres: {YYYY} er året, {NNNN} tælleren (fire cifre), som starter ved 1 hvert år, f.eks. giver Q-{YYYY}-{NNNN} Q-2027-0001</translation>
    </message>
</context>
</TS>
