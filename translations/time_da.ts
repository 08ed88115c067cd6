<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CodeworkControls</name>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Write/Update the record</source>
        <translation>Skriv/opdater posten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Project date</source>
        <translation>Ny projektdag</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete this Project Date</source>
        <translation>Slet denne projektdag</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Udskriv...</translation>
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
        <translation>Projekttekst</translation>
    </message>
</context>
<context>
    <name>HoursOverviewTab</name>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Seneste 12 måneder</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksporter…</translation>
    </message>
    <message>
        <source>Write the table as CSV or the chart as PNG or SVG</source>
        <translation>Skriv tabellen som CSV eller diagrammet som PNG eller SVG</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>%1, %2: %3 hours</source>
        <translation>%1, %2: %3 timer</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Export the Overview</source>
        <translation>Eksporter oversigten</translation>
    </message>
    <message>
        <source>CSV table (*.csv);;PNG picture (*.png);;SVG drawing (*.svg)</source>
        <translation>CSV-tabel (*.csv);;PNG-billede (*.png);;SVG-tegning (*.svg)</translation>
    </message>
    <message>
        <source>The overview was written to %1.</source>
        <translation>Oversigten blev skrevet til %1.</translation>
    </message>
    <message>
        <source>The table is written as a .csv file and the chart as a .png or .svg file; &quot;%1&quot; has none of these endings.</source>
        <translation>Tabellen skrives som en .csv-fil og diagrammet som en .png- eller .svg-fil; &quot;%1&quot; har ingen af disse endelser.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kunne ikke skrives: %2</translation>
    </message>
    <message>
        <source>Hours per project and month, %1</source>
        <translation>Timer pr. projekt og måned, %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 til %2</translation>
    </message>
    <message>
        <source>1 row with unreadable times left out</source>
        <translation>1 række med ulæselige tider udeladt</translation>
    </message>
    <message>
        <source>%1 rows with unreadable times left out</source>
        <translation>%1 rækker med ulæselige tider udeladt</translation>
    </message>
</context>
<context>
    <name>ListPrints</name>
    <message>
        <source>Codework time</source>
        <translation>Codework-tider</translation>
    </message>
    <message>
        <source>Programme Wish List</source>
        <translation>Programønskeliste</translation>
    </message>
    <message>
        <source>Sum time:</source>
        <translation>Samlet tid:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
</context>
<context>
    <name>ProjectReferences</name>
    <message>
        <source>The project &apos;%1&apos; was not deleted: %2 still refers to it. Rename the project instead, or delete those rows first.</source>
        <translation>Projektet &apos;%1&apos; blev ikke slettet: %2 henviser stadig til det. Omdøb projektet i stedet, eller slet først de rækker.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; was not deleted: %2 still refer to it. Rename the project instead, or delete those rows first.</source>
        <translation>Projektet &apos;%1&apos; blev ikke slettet: %2 henviser stadig til det. Omdøb projektet i stedet, eller slet først de rækker.</translation>
    </message>
</context>
<context>
    <name>ReferringRows</name>
    <message>
        <source>hour row</source>
        <translation>timelinje</translation>
    </message>
    <message>
        <source>hour rows</source>
        <translation>timelinjer</translation>
    </message>
    <message>
        <source>wish</source>
        <translation>ønske</translation>
    </message>
    <message>
        <source>wishes</source>
        <translation>ønsker</translation>
    </message>
    <message>
        <source>licence</source>
        <translation>licens</translation>
    </message>
    <message>
        <source>licences</source>
        <translation>licenser</translation>
    </message>
</context>
<context>
    <name>WishListTab</name>
    <message>
        <source>ProjectName:</source>
        <translation>Projektnavn:</translation>
    </message>
    <message>
        <source>Input Date:</source>
        <translation>Indtastningsdato:</translation>
    </message>
    <message>
        <source>Wished by Customer:</source>
        <translation>Ønsket af kunde:</translation>
    </message>
    <message>
        <source>Change Done</source>
        <translation>Ændring udført</translation>
    </message>
    <message>
        <source>Change done Date:</source>
        <translation>Udført dato:</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>The wish&apos;s customer was saved.</source>
        <translation>Ønskets kunde blev gemt.</translation>
    </message>
    <message>
        <source>Record Update</source>
        <translation>Gem post</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Ingen aktuel post.</translation>
    </message>
    <message>
        <source>The wish was saved.</source>
        <translation>Ønsket blev gemt.</translation>
    </message>
    <message>
        <source>The wish was deleted.</source>
        <translation>Ønsket blev slettet.</translation>
    </message>
</context>
<context>
    <name>frmCodework</name>
    <message>
        <source>Record Update</source>
        <translation>Gem post</translation>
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
        <source>Project Times</source>
        <translation>Projekttider</translation>
    </message>
    <message>
        <source>Wish List</source>
        <translation>Ønskeliste</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>ProjectName:</source>
        <translation>Projektnavn:</translation>
    </message>
    <message>
        <source>Project Date:</source>
        <translation>Projektdag:</translation>
    </message>
    <message>
        <source>Time From:</source>
        <translation>Tid fra:</translation>
    </message>
    <message>
        <source>Time To:</source>
        <translation>Tid til:</translation>
    </message>
    <message>
        <source>Project Dates</source>
        <translation>Projektdage</translation>
    </message>
    <message>
        <source>Click to show the record</source>
        <translation>Klik for at vise posten</translation>
    </message>
    <message>
        <source>Total Time Used:</source>
        <translation>Samlet tid:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Billed: %1</source>
        <translation>Faktureret: %1</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is not in the project list.</source>
        <translation>Projektet &quot;%1&quot; er ikke på projektlisten.</translation>
    </message>
    <message>
        <source>The hour row was saved.</source>
        <translation>Timelinjen blev gemt.</translation>
    </message>
    <message>
        <source>The hour row was deleted.</source>
        <translation>Timelinjen blev slettet.</translation>
    </message>
    <message>
        <source>hour list</source>
        <translation>timeliste</translation>
    </message>
    <message>
        <source>wish list</source>
        <translation>ønskeliste</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
</context>
<context>
    <name>frmProjects</name>
    <message>
        <source>Projects</source>
        <translation>Projekter</translation>
    </message>
</context>
</TS>
