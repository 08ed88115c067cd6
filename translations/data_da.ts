<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>QuoteNumber</name>
    <message>
        <source>Quote numbers: the pattern needs exactly one counter such as {NNNN} (four digits), with {YYYY} for the year where wanted, e.g. Q-{YYYY}-{NNNN}.</source>
        <translation>Tilbudsnumre: mønsteret skal have præcis én tæller som {NNNN} (fire cifre), med {YYYY} for året hvor ønsket, f.eks. Q-{YYYY}-{NNNN}.</translation>
    </message>
    <message>
        <source>Quote numbers: the pattern is longer than 30 characters.</source>
        <translation>Tilbudsnumre: mønsteret er længere end 30 tegn.</translation>
    </message>
    <message>
        <source>Quote numbers: only {YYYY}, {YY} and a run of N such as {NNNN} go in braces.</source>
        <translation>Tilbudsnumre: kun {YYYY}, {YY} og en række N som {NNNN} står i krøllede parenteser.</translation>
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
        <translation>%1 og %2</translation>
    </message>
</context>
</TS>
