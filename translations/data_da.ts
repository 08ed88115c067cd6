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
    <name>RecurringPlans</name>
    <message>
        <source>The plan has no customer. Choose its customer in the Customer box.</source>
        <translation>Planen har ingen kunde. Vælg dens kunde i feltet Kunde.</translation>
    </message>
    <message>
        <source>The plan has no lines, so its invoices would bill nothing. Add at least one line in the Lines grid.</source>
        <translation>Planen har ingen linjer, så dens fakturaer ville ikke fakturere noget. Tilføj mindst én linje i tabellen Linjer.</translation>
    </message>
    <message>
        <source>Line %1 of the plan has neither an item nor a text. Type what it bills in the Lines grid, or delete the line.</source>
        <translation>Linje %1 i planen har hverken et varenummer eller en tekst. Skriv i tabellen Linjer, hvad den fakturerer, eller slet linjen.</translation>
    </message>
    <message>
        <source>Line %1 of the plan has a quantity of nought. Type its quantity in the Lines grid.</source>
        <translation>Linje %1 i planen har antallet nul. Skriv dens antal i tabellen Linjer.</translation>
    </message>
    <message>
        <source>The plan has no first date. Type the day its first period starts in the First date box as dd.mm.yyyy.</source>
        <translation>Planen har ingen første dato. Skriv den dag, dens første periode begynder, i feltet Første dato som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>A plan that ends after a number of invoices makes at least one. Type the number in the Invoices box.</source>
        <translation>En plan, der slutter efter et antal fakturaer, laver mindst én. Skriv antallet i feltet Fakturaer.</translation>
    </message>
    <message>
        <source>The plan ends on a date, but the End date box holds none. Type it as dd.mm.yyyy.</source>
        <translation>Planen slutter på en dato, men feltet Slutdato indeholder ingen. Skriv den som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>The plan would end on %1, before it starts on %2. Type an end date on or after the first date in the End date box.</source>
        <translation>Planen ville slutte den %1, før den begynder den %2. Skriv en slutdato på eller efter den første dato i feltet Slutdato.</translation>
    </message>
    <message>
        <source>The plan is no longer in the file; another program may have deleted it. Nothing was written.</source>
        <translation>Planen er ikke længere i filen; et andet program har måske slettet den. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>The plan has made %1 invoices already, whose periods follow from its first date and period, so these two can no longer be changed. End this plan and start a new one instead. Nothing was written.</source>
        <translation>Planen har allerede lavet %1 fakturaer, hvis perioder følger af dens første dato og periode, så disse to kan ikke længere ændres. Afslut denne plan, og start en ny i stedet. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>The new plan could not be read back. Nothing was written.</source>
        <translation>Den nye plan kunne ikke læses tilbage. Intet blev skrevet.</translation>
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
