<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>MailPassword</name>
    <message>
        <source>Give a password command in the mail settings (its output is the password), or set the environment variable %1 before starting Codework.</source>
        <translation>Angiv en adgangskodekommando i e-mailindstillingerne (dens output er adgangskoden), eller sæt miljøvariablen %1, før Codework startes.</translation>
    </message>
    <message>
        <source>The desktop keyring did not allow Codework to use it. </source>
        <translation>Skrivebordets nøglering gav ikke Codework lov til at bruge den. </translation>
    </message>
    <message>
        <source>No desktop keyring is running on this computer, so Codework cannot keep the password there. </source>
        <translation>Der kører ingen nøglering på denne computer, så Codework kan ikke gemme adgangskoden der. </translation>
    </message>
    <message>
        <source>No password for %1 is kept in the desktop keyring. Enter it in the mail settings (Files, Mail Settings).</source>
        <translation>Der er ikke gemt en adgangskode til %1 i nøgleringen. Indtast den i e-mailindstillingerne (Filer, E-mailindstillinger).</translation>
    </message>
    <message>
        <source>The password for %1 could not be read. </source>
        <translation>Adgangskoden til %1 kunne ikke læses. </translation>
    </message>
    <message>
        <source>No password command is set up.</source>
        <translation>Der er ikke sat en adgangskodekommando op.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; could not be started: there is no such program, or it may not be run.</source>
        <translation>Adgangskodekommandoen &quot;%1&quot; kunne ikke startes: programmet findes ikke, eller det må ikke køres.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; did not finish.</source>
        <translation>Adgangskodekommandoen &quot;%1&quot; blev ikke færdig.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; failed (exit code %2)%3</source>
        <translation>Adgangskodekommandoen &quot;%1&quot; mislykkedes (returkode %2)%3</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; gave no password.</source>
        <translation>Adgangskodekommandoen &quot;%1&quot; gav ingen adgangskode.</translation>
    </message>
</context>
<context>
    <name>SendMail</name>
    <message>
        <source>There is no recipient address: the mail was not sent.</source>
        <translation>Der er ingen modtageradresse: e-mailen blev ikke sendt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mail address: the mail was not sent. Separate several addresses with &quot;;&quot;.</source>
        <translation>&quot;%1&quot; er ikke en e-mailadresse: e-mailen blev ikke sendt. Adskil flere adresser med &quot;;&quot;.</translation>
    </message>
    <message>
        <source>The sender&apos;s address &quot;%1&quot; is not a mail address: the mail was not sent. Enter the company&apos;s mail address under Files, User, or a sender in the mail settings.</source>
        <translation>Afsenderadressen &quot;%1&quot; er ikke en e-mailadresse: e-mailen blev ikke sendt. Indtast virksomhedens e-mailadresse under Filer, Firma, eller en afsender i e-mailindstillingerne.</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>No mail command is set up in the mail settings.</source>
        <translation>Der er ikke sat en e-mailkommando op i e-mailindstillingerne.</translation>
    </message>
    <message>
        <source>The mail command &quot;%1&quot; could not be started: %2
Set up how mail is sent under Files, Mail Settings.</source>
        <translation>E-mailkommandoen &quot;%1&quot; kunne ikke startes: %2
Angiv under Filer, E-mailindstillinger, hvordan e-mail sendes.</translation>
    </message>
    <message>
        <source>The mail command &quot;%1&quot; did not finish.</source>
        <translation>E-mailkommandoen &quot;%1&quot; blev ikke færdig.</translation>
    </message>
    <message>
        <source>The mail command &quot;%1&quot; refused the mail (exit code %2)%3</source>
        <translation>E-mailkommandoen &quot;%1&quot; afviste e-mailen (returkode %2)%3</translation>
    </message>
    <message>
        <source>Check the server name, the port and the encryption under Files, Mail Settings.</source>
        <translation>Kontroller servernavn, port og kryptering under Filer, E-mailindstillinger.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or the password.</source>
        <translation>Serveren %1 afviste brugernavnet eller adgangskoden.</translation>
    </message>
    <message>
        <source>The mail server %1 did not take the mail; it said: %2</source>
        <translation>Mailserveren %1 tog ikke imod e-mailen; den svarede: %2</translation>
    </message>
    <message>
        <source>The server %1 could not be reached: no computer of that name is known. Check the server name under Files, Mail Settings, and that this computer is connected to the network.</source>
        <translation>Serveren %1 kunne ikke nås: ingen computer med det navn kendes. Kontroller servernavnet under Filer, E-mailindstillinger, og at denne computer er forbundet til netværket.</translation>
    </message>
    <message>
        <source>The server %1 could not be reached. Check the server name and the port under Files, Mail Settings, and that this computer is connected to the network.</source>
        <translation>Serveren %1 kunne ikke nås. Kontroller servernavn og port under Filer, E-mailindstillinger, og at denne computer er forbundet til netværket.</translation>
    </message>
    <message>
        <source>The server %1 offers no encryption (STARTTLS). %2</source>
        <translation>Serveren %1 tilbyder ingen kryptering (STARTTLS). %2</translation>
    </message>
    <message>
        <source>No secure connection could be made with the server %1: it speaks another encryption, or its certificate is not valid for that name. %2</source>
        <translation>Der kunne ikke oprettes en sikker forbindelse til serveren %1: den bruger en anden kryptering, eller dens certifikat gælder ikke for det navn. %2</translation>
    </message>
    <message>
        <source>The connection to the server %1 broke off before the mail was sent. %2</source>
        <translation>Forbindelsen til serveren %1 blev afbrudt, før e-mailen var sendt. %2</translation>
    </message>
    <message>
        <source>The mail server %1 did not take the mail (%2).</source>
        <translation>Mailserveren %1 tog ikke imod e-mailen (%2).</translation>
    </message>
    <message>
        <source>No mail server is set up in the mail settings.</source>
        <translation>Der er ikke sat en mailserver op i e-mailindstillingerne.</translation>
    </message>
    <message>
        <source>The mail transport could not be started.</source>
        <translation>Afsendelsen af e-mail kunne ikke startes.</translation>
    </message>
</context>
</TS>
