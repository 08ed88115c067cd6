<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>DateBinding</name>
    <message>
        <source>%1 "%2" is not a date. Type the day as dd.mm.yyyy, e.g. %3.</source>
        <translation>%1 "%2" er ikke en dato. Skriv dagen som dd.mm.åååå, f.eks. %3.</translation>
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
    <name>RenewalDialog</name>
    <message>
        <source>Renewal</source>
        <translation>Fornyelse</translation>
    </message>
    <message>
        <source>A yearly plan bills %1 for the updates of %2, from the anniversary of the purchase on. It is kept with the recurring plans (Files, Recurring Plans...).</source>
        <translation>En årlig plan fakturerer %1 for opdateringerne af %2 fra årsdagen for købet. Den findes under de tilbagevendende planer (Filer, Tilbagevendende planer...).</translation>
    </message>
    <message>
        <source>Yearly update fee, %1</source>
        <translation>Årligt opdateringsgebyr, %1</translation>
    </message>
    <message>
        <source>Proposed at a fifth of the licence's price</source>
        <translation>Foreslået til en femtedel af licensens pris</translation>
    </message>
    <message>
        <source>&amp;Issue each invoice when it is made</source>
        <translation>&amp;Udsted hver faktura, når den laves</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Tekst:</translation>
    </message>
    <message>
        <source>&amp;Fee (%1):</source>
        <translation>&amp;Gebyr (%1):</translation>
    </message>
    <message>
        <source>F&amp;irst invoice on:</source>
        <translation>&amp;Første faktura den:</translation>
    </message>
    <message>
        <source>&amp;Start Plan</source>
        <translation>&amp;Start plan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The Fee box holds '%1'; the yearly fee is an amount above nought.</source>
        <translation>Feltet Gebyr indeholder '%1'; det årlige gebyr er et beløb over nul.</translation>
    </message>
    <message>
        <source>Renewal of %1</source>
        <translation>Fornyelse af %1</translation>
    </message>
    <message>
        <source>The First invoice box holds '%1', which is no date of the calendar. Type it as dd.mm.yyyy.</source>
        <translation>Feltet Første faktura indeholder '%1', som ikke er en dato i kalenderen. Skriv den som dd.mm.åååå.</translation>
    </message>
    <message>
        <source>The licence has a renewal plan already, whose next invoice is made on %1. Change it with the recurring plans (Files, Recurring Plans...).</source>
        <translation>Licensen har allerede en fornyelsesplan, hvis næste faktura laves den %1. Ret den under de tilbagevendende planer (Filer, Tilbagevendende planer...).</translation>
    </message>
    <message>
        <source>The renewal plan for %1 was started: its first invoice is made on %2.</source>
        <translation>Fornyelsesplanen for %1 blev startet: dens første faktura laves den %2.</translation>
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
    <message>
        <source>Renewal...</source>
        <translation>Fornyelse...</translation>
    </message>
    <message>
        <source>A yearly plan that bills the licence's update fee</source>
        <translation>En årlig plan, der fakturerer licensens opdateringsgebyr</translation>
    </message>
    <message>
        <source>Renewal</source>
        <translation>Fornyelse</translation>
    </message>
    <message>
        <source>No licence is shown. Choose the licence whose updates are to be billed every year.</source>
        <translation>Ingen licens vises. Vælg den licens, hvis opdateringer skal faktureres hvert år.</translation>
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
        <source>Send the mail "%1" again to %2?</source>
        <translation>Send e-mailen "%1" igen til %2?</translation>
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
