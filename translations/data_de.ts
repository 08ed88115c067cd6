<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
