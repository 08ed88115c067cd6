<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>frmAbout</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>This program is created by %1</source>
        <translation>Dieses Programm ist von %1</translation>
    </message>
    <message>
        <source>E-Mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>URL: %1</source>
        <translation>URL: %1</translation>
    </message>
    <message>
        <source>Please feel free to use the source code at your wish</source>
        <translation>Den Quellcode dürfen Sie nach Belieben verwenden</translation>
    </message>
    <message>
        <source>Write a mail to the author</source>
        <translation>Dem Autor eine E-Mail schreiben</translation>
    </message>
    <message>
        <source>Open the author's web site</source>
        <translation>Die Website des Autors öffnen</translation>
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
        <translation>Tastenkombinationen anzeigen</translation>
    </message>
    <message>
        <source>Press a key.</source>
        <translation>Drücken Sie eine Taste.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The ASCII combination is: %1</source>
        <translation>Der ASCII-Code ist: %1</translation>
    </message>
</context>
<context>
    <name>frmPasword</name>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>The user name on this computer is:</source>
        <translation>Der Benutzername auf diesem Computer ist:</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
</context>
<context>
    <name>frmUser</name>
    <message>
        <source>Quote Numbers:</source>
        <translation>Angebotsnummern:</translation>
    </message>
    <message>
        <source>How quotes are numbered: {YYYY} is the year, {NNNN} the counter (four digits), which starts at 1 each year, e.g. Q-{YYYY}-{NNNN} gives Q-2027-0001</source>
        <translation>Wie Angebote nummeriert werden: {YYYY} ist das Jahr, {NNNN} der Zähler (vier Stellen), der jedes Jahr bei 1 beginnt, z. B. ergibt Q-{YYYY}-{NNNN} Q-2027-0001</translation>
    </message>
</context>
</TS>
