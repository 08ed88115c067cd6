<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DateBinding</name>
    <message>
        <source>%1 "%2" is not a date. Type the day as dd.mm.yyyy, e.g. %3.</source>
        <translation>%1 „%2“ ist kein Datum. Geben Sie den Tag als TT.MM.JJJJ ein, z. B. %3.</translation>
    </message>
</context>
<context>
    <name>LicenceStore</name>
    <message>
        <source>(no customer)</source>
        <translation>(kein Kunde)</translation>
    </message>
</context>
<context>
    <name>RenewalDialog</name>
    <message>
        <source>Renewal</source>
        <translation>Verlängerung</translation>
    </message>
    <message>
        <source>A yearly plan bills %1 for the updates of %2, from the anniversary of the purchase on. It is kept with the recurring plans (Files, Recurring Plans...).</source>
        <translation>Ein jährlicher Plan berechnet %1 die Aktualisierungen von %2, ab dem Jahrestag des Kaufs. Er steht bei den wiederkehrenden Plänen (Dateien, Wiederkehrende Pläne...).</translation>
    </message>
    <message>
        <source>Yearly update fee, %1</source>
        <translation>Jährliche Aktualisierungsgebühr, %1</translation>
    </message>
    <message>
        <source>Proposed at a fifth of the licence's price</source>
        <translation>Vorgeschlagen mit einem Fünftel des Lizenzpreises</translation>
    </message>
    <message>
        <source>&amp;Issue each invoice when it is made</source>
        <translation>Jede Rechnung beim Erstellen &amp;ausstellen</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Fee (%1):</source>
        <translation>&amp;Gebühr (%1):</translation>
    </message>
    <message>
        <source>F&amp;irst invoice on:</source>
        <translation>&amp;Erste Rechnung am:</translation>
    </message>
    <message>
        <source>&amp;Start Plan</source>
        <translation>Plan &amp;beginnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The Fee box holds '%1'; the yearly fee is an amount above nought.</source>
        <translation>Das Feld Gebühr enthält '%1'; die jährliche Gebühr ist ein Betrag über null.</translation>
    </message>
    <message>
        <source>Renewal of %1</source>
        <translation>Verlängerung von %1</translation>
    </message>
    <message>
        <source>The First invoice box holds '%1', which is no date of the calendar. Type it as dd.mm.yyyy.</source>
        <translation>Das Feld Erste Rechnung enthält '%1', das ist kein Datum des Kalenders. Geben Sie es als tt.mm.jjjj ein.</translation>
    </message>
    <message>
        <source>The licence has a renewal plan already, whose next invoice is made on %1. Change it with the recurring plans (Files, Recurring Plans...).</source>
        <translation>Die Lizenz hat bereits einen Verlängerungsplan, dessen nächste Rechnung am %1 erstellt wird. Ändern Sie ihn bei den wiederkehrenden Plänen (Dateien, Wiederkehrende Pläne...).</translation>
    </message>
    <message>
        <source>The renewal plan for %1 was started: its first invoice is made on %2.</source>
        <translation>Der Verlängerungsplan für %1 wurde begonnen: Seine erste Rechnung wird am %2 erstellt.</translation>
    </message>
</context>
<context>
    <name>frmLicence</name>
    <message>
        <source>New Sale</source>
        <translation>Neuer Verkauf</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Load Form</source>
        <translation>Fenster laden</translation>
    </message>
    <message>
        <source>The licence</source>
        <translation>Die Lizenz</translation>
    </message>
    <message>
        <source>a number of 0 or more</source>
        <translation>eine Zahl ab 0</translation>
    </message>
    <message>
        <source>Projects / Programme</source>
        <translation>Projekte / Programm</translation>
    </message>
    <message>
        <source>Mass Mail</source>
        <translation>Serien-E-Mail</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Programme:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Number of Programmes:</source>
        <translation>Anzahl Programme:</translation>
    </message>
    <message>
        <source>Price a Programme:</source>
        <translation>Preis je Programm:</translation>
    </message>
    <message>
        <source>Date of purchase:</source>
        <translation>Kaufdatum:</translation>
    </message>
    <message>
        <source>Programme version no:</source>
        <translation>Programmversion:</translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Number of Programmes</source>
        <translation>Anzahl Programme</translation>
    </message>
    <message>
        <source>Price a Programme</source>
        <translation>Preis je Programm</translation>
    </message>
    <message>
        <source>Date of purchase</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Letzte Aktualisierung</translation>
    </message>
    <message>
        <source>The new licence has no customer yet.</source>
        <translation>Die neue Lizenz hat noch keinen Kunden.</translation>
    </message>
    <message>
        <source>The new licence has no customer. Choose the customer in the Customer list.</source>
        <translation>Die neue Lizenz hat keinen Kunden. Wählen Sie den Kunden in der Kundenliste.</translation>
    </message>
    <message>
        <source>No customer is chosen for the new licence. Choose the customer in the Customer list, or press Escape to give the new licence up.</source>
        <translation>Für die neue Lizenz ist kein Kunde gewählt. Wählen Sie den Kunden in der Kundenliste, oder drücken Sie Esc, um die neue Lizenz zu verwerfen.</translation>
    </message>
    <message>
        <source>Renewal...</source>
        <translation>Verlängerung...</translation>
    </message>
    <message>
        <source>A yearly plan that bills the licence's update fee</source>
        <translation>Ein jährlicher Plan, der die Aktualisierungsgebühr der Lizenz berechnet</translation>
    </message>
    <message>
        <source>Renewal</source>
        <translation>Verlängerung</translation>
    </message>
    <message>
        <source>No licence is shown. Choose the licence whose updates are to be billed every year.</source>
        <translation>Es wird keine Lizenz angezeigt. Wählen Sie die Lizenz, deren Aktualisierungen jedes Jahr berechnet werden sollen.</translation>
    </message>
</context>
<context>
    <name>frmMassMail</name>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Files sent with the mail</source>
        <translation>Mit der E-Mail gesendete Dateien</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Form Load</source>
        <translation>Fenster laden</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Re-send this mail</source>
        <translation>Diese E-Mail erneut senden</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Mails Sent</source>
        <translation>Gesendete E-Mails</translation>
    </message>
    <message>
        <source>%1 recipients</source>
        <translation>%1 Empfänger</translation>
    </message>
    <message>
        <source>Send the mail "%1" again to %2?</source>
        <translation>Die E-Mail „%1“ erneut an %2 senden?</translation>
    </message>
    <message>
        <source>The mail was sent again, but it could not be written to the mail log: %1</source>
        <translation>Die E-Mail wurde erneut gesendet, konnte aber nicht ins E-Mail-Protokoll geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Mail sent again to %1</source>
        <translation>E-Mail erneut an %1 gesendet</translation>
    </message>
</context>
</TS>
