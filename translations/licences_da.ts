<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>DateBinding</name>
    <message>
        <source>%1 &quot;%2&quot; is not a date. Type the day as dd.mm.yyyy, e.g. %3.</source>
        <translation>%1 &quot;%2&quot; er ikke en dato. Skriv dagen som dd.mm.åååå, f.eks. %3.</translation>
    </message>
</context>
<context>
    <name>LicenceStore</name>
    <message>
        <source>(no customer)</source>
        <translation>(ingen kunde)</translation>
    </message>
</context>
<context>
    <name>frmLicence</name>
    <message>
        <source>New Sale</source>
        <translation>Nyt salg</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licens</translation>
    </message>
    <message>
        <source>Load Form</source>
        <translation>Indlæs vindue</translation>
    </message>
    <message>
        <source>The licence</source>
        <translation>Licensen</translation>
    </message>
    <message>
        <source>a number of 0 or more</source>
        <translation>et tal på 0 eller mere</translation>
    </message>
    <message>
        <source>Projects / Programme</source>
        <translation>Projekter / program</translation>
    </message>
    <message>
        <source>Mass Mail</source>
        <translation>Massemail</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Programme:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Number of Programmes:</source>
        <translation>Antal programmer:</translation>
    </message>
    <message>
        <source>Price a Programme:</source>
        <translation>Pris pr. program:</translation>
    </message>
    <message>
        <source>Date of purchase:</source>
        <translation>Købsdato:</translation>
    </message>
    <message>
        <source>Programme version no:</source>
        <translation>Programversion:</translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation>Seneste opdatering:</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>Number of Programmes</source>
        <translation>Antal programmer</translation>
    </message>
    <message>
        <source>Price a Programme</source>
        <translation>Pris pr. program</translation>
    </message>
    <message>
        <source>Date of purchase</source>
        <translation>Købsdato</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Seneste opdatering</translation>
    </message>
    <message>
        <source>The new licence has no customer yet.</source>
        <translation>Den nye licens har endnu ingen kunde.</translation>
    </message>
    <message>
        <source>The new licence has no customer. Choose the customer in the Customer list.</source>
        <translation>Den nye licens har ingen kunde. Vælg kunden i kundelisten.</translation>
    </message>
    <message>
        <source>No customer is chosen for the new licence. Choose the customer in the Customer list, or press Escape to give the new licence up.</source>
        <translation>Der er ikke valgt en kunde til den nye licens. Vælg kunden i kundelisten, eller tryk på Esc for at opgive den nye licens.</translation>
    </message>
</context>
<context>
    <name>frmMassMail</name>
    <message>
        <source>Files:</source>
        <translation>Filer:</translation>
    </message>
    <message>
        <source>Files sent with the mail</source>
        <translation>Filer sendt med e-mailen</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Form Load</source>
        <translation>Indlæs vindue</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>Send igen</translation>
    </message>
    <message>
        <source>Re-send this mail</source>
        <translation>Send denne e-mail igen</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Mails Sent</source>
        <translation>Sendte e-mails</translation>
    </message>
    <message>
        <source>%1 recipients</source>
        <translation>%1 modtagere</translation>
    </message>
    <message>
        <source>Send the mail &quot;%1&quot; again to %2?</source>
        <translation>Send e-mailen &quot;%1&quot; igen til %2?</translation>
    </message>
    <message>
        <source>The mail was sent again, but it could not be written to the mail log: %1</source>
        <translation>E-mailen blev sendt igen, men kunne ikke skrives i e-mailloggen: %1</translation>
    </message>
    <message>
        <source>Mail sent again to %1</source>
        <translation>E-mail sendt igen til %1</translation>
    </message>
</context>
</TS>
