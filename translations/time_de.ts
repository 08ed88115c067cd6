<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CodeworkControls</name>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Write/Update the record</source>
        <translation>Datensatz schreiben/aktualisieren</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Project date</source>
        <translation>Neuer Projekttag</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete this Project Date</source>
        <translation>Diesen Projekttag löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>ProjectID</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>ProjectText</source>
        <translation>Projekttext</translation>
    </message>
</context>
<context>
    <name>HoursOverviewTab</name>
    <message>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Write the table as CSV or the chart as PNG or SVG</source>
        <translation>Die Tabelle als CSV oder das Diagramm als PNG oder SVG schreiben</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>%1, %2: %3 hours</source>
        <translation>%1, %2: %3 Stunden</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Export the Overview</source>
        <translation>Übersicht exportieren</translation>
    </message>
    <message>
        <source>CSV table (*.csv);;PNG picture (*.png);;SVG drawing (*.svg)</source>
        <translation>CSV-Tabelle (*.csv);;PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>The overview was written to %1.</source>
        <translation>Die Übersicht wurde nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>The table is written as a .csv file and the chart as a .png or .svg file; &quot;%1&quot; has none of these endings.</source>
        <translation>Die Tabelle wird als .csv-Datei und das Diagramm als .png- oder .svg-Datei geschrieben; „%1“ hat keine dieser Endungen.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Hours per project and month, %1</source>
        <translation>Stunden je Projekt und Monat, %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>1 row with unreadable times left out</source>
        <translation>1 Zeile mit unlesbaren Zeiten ausgelassen</translation>
    </message>
    <message>
        <source>%1 rows with unreadable times left out</source>
        <translation>%1 Zeilen mit unlesbaren Zeiten ausgelassen</translation>
    </message>
</context>
<context>
    <name>ListPrints</name>
    <message>
        <source>Codework time</source>
        <translation>Codework-Zeiten</translation>
    </message>
    <message>
        <source>Programme Wish List</source>
        <translation>Programm-Wunschliste</translation>
    </message>
    <message>
        <source>Sum time:</source>
        <translation>Gesamtzeit:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
</context>
<context>
    <name>ProjectReferences</name>
    <message>
        <source>The project &apos;%1&apos; was not deleted: %2 still refers to it. Rename the project instead, or delete those rows first.</source>
        <translation>Das Projekt &apos;%1&apos; wurde nicht gelöscht: %2 verweist noch darauf. Benennen Sie das Projekt stattdessen um, oder löschen Sie zuerst diese Zeilen.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; was not deleted: %2 still refer to it. Rename the project instead, or delete those rows first.</source>
        <translation>Das Projekt &apos;%1&apos; wurde nicht gelöscht: %2 verweisen noch darauf. Benennen Sie das Projekt stattdessen um, oder löschen Sie zuerst diese Zeilen.</translation>
    </message>
</context>
<context>
    <name>ReferringRows</name>
    <message>
        <source>hour row</source>
        <translation>Stundenzeile</translation>
    </message>
    <message>
        <source>hour rows</source>
        <translation>Stundenzeilen</translation>
    </message>
    <message>
        <source>wish</source>
        <translation>Wunsch</translation>
    </message>
    <message>
        <source>wishes</source>
        <translation>Wünsche</translation>
    </message>
    <message>
        <source>licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>licences</source>
        <translation>Lizenzen</translation>
    </message>
</context>
<context>
    <name>WishListTab</name>
    <message>
        <source>ProjectName:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Input Date:</source>
        <translation>Eingabedatum:</translation>
    </message>
    <message>
        <source>Wished by Customer:</source>
        <translation>Gewünscht von Kunde:</translation>
    </message>
    <message>
        <source>Change Done</source>
        <translation>Änderung erledigt</translation>
    </message>
    <message>
        <source>Change done Date:</source>
        <translation>Erledigt am:</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The wish&apos;s customer was saved.</source>
        <translation>Der Kunde des Wunsches wurde gespeichert.</translation>
    </message>
    <message>
        <source>Record Update</source>
        <translation>Datensatz speichern</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
    <message>
        <source>The wish was saved.</source>
        <translation>Der Wunsch wurde gespeichert.</translation>
    </message>
    <message>
        <source>The wish was deleted.</source>
        <translation>Der Wunsch wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>frmCodework</name>
    <message>
        <source>Record Update</source>
        <translation>Datensatz speichern</translation>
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
        <source>Project Times</source>
        <translation>Projektzeiten</translation>
    </message>
    <message>
        <source>Wish List</source>
        <translation>Wunschliste</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>ProjectName:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Project Date:</source>
        <translation>Projekttag:</translation>
    </message>
    <message>
        <source>Time From:</source>
        <translation>Zeit von:</translation>
    </message>
    <message>
        <source>Time To:</source>
        <translation>Zeit bis:</translation>
    </message>
    <message>
        <source>Project Dates</source>
        <translation>Projekttage</translation>
    </message>
    <message>
        <source>Click to show the record</source>
        <translation>Klicken, um den Datensatz zu zeigen</translation>
    </message>
    <message>
        <source>Total Time Used:</source>
        <translation>Gesamtzeit:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Billed: %1</source>
        <translation>Abgerechnet: %1</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is not in the project list.</source>
        <translation>Das Projekt „%1“ steht nicht in der Projektliste.</translation>
    </message>
    <message>
        <source>The hour row was saved.</source>
        <translation>Die Stundenzeile wurde gespeichert.</translation>
    </message>
    <message>
        <source>The hour row was deleted.</source>
        <translation>Die Stundenzeile wurde gelöscht.</translation>
    </message>
    <message>
        <source>hour list</source>
        <translation>Stundenliste</translation>
    </message>
    <message>
        <source>wish list</source>
        <translation>Wunschliste</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>frmProjects</name>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
</context>
</TS>
