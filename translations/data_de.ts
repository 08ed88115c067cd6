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
    <name>RecurringPlans</name>
    <message>
        <source>The plan has no customer. Choose its customer in the Customer box.</source>
        <translation>Der Plan hat keinen Kunden. Wählen Sie seinen Kunden im Feld Kunde.</translation>
    </message>
    <message>
        <source>The plan has no lines, so its invoices would bill nothing. Add at least one line in the Lines grid.</source>
        <translation>Der Plan hat keine Positionen, seine Rechnungen würden also nichts berechnen. Fügen Sie in der Tabelle Positionen mindestens eine Position hinzu.</translation>
    </message>
    <message>
        <source>Line %1 of the plan has neither an item nor a text. Type what it bills in the Lines grid, or delete the line.</source>
        <translation>Position %1 des Plans hat weder eine Artikelnummer noch einen Text. Geben Sie in der Tabelle Positionen ein, was sie berechnet, oder löschen Sie die Position.</translation>
    </message>
    <message>
        <source>Line %1 of the plan has a quantity of nought. Type its quantity in the Lines grid.</source>
        <translation>Position %1 des Plans hat die Menge null. Geben Sie ihre Menge in der Tabelle Positionen ein.</translation>
    </message>
    <message>
        <source>The plan has no first date. Type the day its first period starts in the First date box as dd.mm.yyyy.</source>
        <translation>Der Plan hat kein erstes Datum. Geben Sie den Tag, an dem sein erster Zeitraum beginnt, im Feld Erstes Datum als tt.mm.jjjj ein.</translation>
    </message>
    <message>
        <source>A plan that ends after a number of invoices makes at least one. Type the number in the Invoices box.</source>
        <translation>Ein Plan, der nach einer Anzahl Rechnungen endet, erstellt mindestens eine. Geben Sie die Anzahl im Feld Rechnungen ein.</translation>
    </message>
    <message>
        <source>The plan ends on a date, but the End date box holds none. Type it as dd.mm.yyyy.</source>
        <translation>Der Plan endet an einem Datum, aber das Feld Enddatum enthält keines. Geben Sie es als tt.mm.jjjj ein.</translation>
    </message>
    <message>
        <source>The plan would end on %1, before it starts on %2. Type an end date on or after the first date in the End date box.</source>
        <translation>Der Plan würde am %1 enden, bevor er am %2 beginnt. Geben Sie im Feld Enddatum ein Datum am oder nach dem ersten Datum ein.</translation>
    </message>
    <message>
        <source>The plan is no longer in the file; another program may have deleted it. Nothing was written.</source>
        <translation>Der Plan ist nicht mehr in der Datei; ein anderes Programm hat ihn vielleicht gelöscht. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The plan has made %1 invoices already, whose periods follow from its first date and period, so these two can no longer be changed. End this plan and start a new one instead. Nothing was written.</source>
        <translation>Der Plan hat bereits %1 Rechnungen erstellt, deren Zeiträume sich aus seinem ersten Datum und seinem Zeitraum ergeben; diese beiden können daher nicht mehr geändert werden. Beenden Sie diesen Plan und beginnen Sie stattdessen einen neuen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The new plan could not be read back. Nothing was written.</source>
        <translation>Der neue Plan konnte nicht zurückgelesen werden. Es wurde nichts geschrieben.</translation>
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
