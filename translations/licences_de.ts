<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DateBinding</name>
    <message>
        <source>%1 &quot;%2&quot; is not a date. Type the day as dd.mm.yyyy, e.g. %3.</source>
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
        <source>Send the mail &quot;%1&quot; again to %2?</source>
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
